/*
 * Runs the built stats program as a child process over a temporary folder of generated and copied
 * tracks, and checks its standard output, error output and exit code. Stats starts the program and
 * collects its result. Report builds the text one track should give by calling the same report
 * function, so the program's output is compared with the library's text rather than with
 * hard-coded text. initTestCase fills the shared folder once, and every test reads that same
 * folder, so the files it creates set the track order, the failures and the totals the tests
 * expect.
 */
#include "mp3fixture.h"
#include "trackreport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Result of one run; exitCode stays -1 when the program did not finish in time or ended
// abnormally, so any later comparison of it fails.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run Stats(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(DUVORODE_STATS_EXE), arguments);
    Run run;
    // Waits up to 60000 ms; on a timeout or a crash the output is not read at all.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

QByteArray Report(const QTemporaryDir& dir, const QString& name)
{
    // The path goes through QFile::encodeName so its bytes match the local file name the program
    // opens; default separators are used because the program's output is compared to this text
    // byte for byte.
    return QByteArray::fromStdString(
        TrackStatsText(QFile::encodeName(dir.filePath(name)).toStdString(), name.toStdString(), DisplaySeparators()));
}

} // namespace

// Runs the built duvorode-stats over a small folder.
class TestStatsCli final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void folderInTrackListOrder();
    void singleFileSucceeds();
    void jsonLines();
    void totals();
    void missingPath();
    void usageErrors();

private:
    QTemporaryDir m_dir;
};

void TestStatsCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The copied fixture and the generated tracks give both a capital B.mp3 and a lower-case
    // b.mp3, so the listing order of names that differ only in case is checked.
    QVERIFY(QFile::copy(QDir(QStringLiteral(DUVORODE_FIXTURES)).filePath(QStringLiteral("mpeg1_l3_32k_48000_mono.mp3")),
                        m_dir.filePath(QStringLiteral("B.mp3"))));
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("a.mp3"), QByteArray::fromHex("FFFD8400"), 38592).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("song.mp3"), QByteArray::fromHex("FFFB9064"), 4000000).empty());
    // At only 100 bytes this track fails analysis and shows up as "Data Not Available"; its
    // upper-case extension still puts it in the listing.
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("short.MP3"), QByteArray::fromHex("FFFB9064"), 100).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("b.mp3"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    // Left out of the listing: hidden, not MP3, a folder.
    QVERIFY(!WriteTrack(m_dir, QStringLiteral(".hidden.mp3"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("notes.txt"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub.mp3")));
}

void TestStatsCli::folderInTrackListOrder()
{
    const Run run = Stats({m_dir.path()});
    // One of the five tracks fails, and the run ends with exit code 1, unlike the single good file
    // in singleFileSucceeds.
    QCOMPARE(run.exitCode, 1);
    // Expected order is a.mp3, B.mp3, b.mp3, short.MP3, song.mp3: names are compared without case,
    // with B.mp3 before b.mp3. Reports are joined by a single '\n', and the last has none after
    // it.
    const QByteArray expected = Report(m_dir, QStringLiteral("a.mp3")) + '\n' + Report(m_dir, QStringLiteral("B.mp3"))
        + '\n' + Report(m_dir, QStringLiteral("b.mp3")) + '\n' + "Data Not Available\n" + '\n'
        + Report(m_dir, QStringLiteral("song.mp3"));
    QCOMPARE(run.out, expected);
    // Each report line ends in "\r\n"; 4000000 bytes show as 3,906 Kb (4000000 / 1024 = 3906.25,
    // fraction dropped), and 249 seconds show as 00:04:09.
    QVERIFY(run.out.contains("song.mp3\r\nFilesize: 3,906 Kb\r\nLength: 249 seconds (00:04:09)\r\n"));
}

void TestStatsCli::singleFileSucceeds()
{
    const Run run = Stats({m_dir.filePath(QStringLiteral("song.mp3"))});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, Report(m_dir, QStringLiteral("song.mp3")));
    // A single good file gives exit code 0 and nothing on standard error.
    QVERIFY(run.err.isEmpty());
}

void TestStatsCli::jsonLines()
{
    const Run run = Stats({QStringLiteral("--json"), m_dir.path()});
    QCOMPARE(run.exitCode, 1);
    // One JSON object per line; trimming drops the final newline, so split gives exactly one entry
    // per track.
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    const QStringList properties = {
        "FileName", "EmphasisText", "Emphasis", "Original", "CRCProtected", "Copyright", "ChannelModeExtention",
        "ChannelModeText", "ChannelMode", "PrivateBit", "Padding", "LayerText", "Layer", "VersionText", "Version",
        "Frequency", "BitRate", "Frames", "FrameSize", "Time", "seconds", "FileSize", "path", "success"};
    QStringList paths;
    for (const QByteArray& line : lines) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        QVERIFY(doc.isObject());
        // Comparing the key count as well as checking each key means no extra key can slip in.
        QCOMPARE(doc.object().keys().size(), properties.size());
        for (const QString& key : properties)
            QVERIFY2(doc.object().contains(key), qPrintable(key));
        paths << doc.object().value("path").toString();
    }
    // The order matches the text listing, so the last line is song.mp3 and the fourth line (index
    // 3) is short.MP3.
    QCOMPARE(paths.last(), m_dir.filePath(QStringLiteral("song.mp3")));
    const QJsonObject song = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(song.value("success"), QJsonValue(true));
    // 4000000 / 417 is about 9592.3, which fits the 9592 frames the line reports.
    QCOMPARE(song.value("FrameSize"), QJsonValue(417));
    QCOMPARE(song.value("Frames"), QJsonValue(9592));
    QCOMPARE(song.value("seconds"), QJsonValue(249));
    QCOMPARE(song.value("FileSize"), QJsonValue(4000000));
    QCOMPARE(song.value("CRCProtected"), QJsonValue(true));
    QCOMPARE(song.value("VersionText"), QJsonValue("MPEG-1.0"));
    QCOMPARE(song.value("FileName"), QJsonValue(m_dir.filePath(QStringLiteral("song.mp3"))));
    // Time is only checked to be a number.
    QVERIFY(song.value("Time").isDouble());
    const QJsonObject shortFile = QJsonDocument::fromJson(lines.at(3)).object();
    QCOMPARE(shortFile.value("success"), QJsonValue(false));
    // A failed track reports FileSize 0 even though its file holds 100 bytes.
    QCOMPARE(shortFile.value("FileSize"), QJsonValue(0));
}

void TestStatsCli::totals()
{
    // 2 + 2 + 0 + 6 + 249 seconds; 38592 + 8160 + 0 + 100000 + 4000000 bytes.
    const Run run = Stats({QStringLiteral("--totals"), m_dir.path()});
    QCOMPARE(run.exitCode, 1);
    // 259 seconds in total is 4 minutes 19 seconds; 4146752 bytes / 1048576 is about 3.95 MB. The
    // totals follow the track reports after a blank line.
    QVERIFY(run.out.endsWith("\n\nTotal Time: 0:00:04:19\nTotal Size: 3.95 MB\n"));

    // sub.mp3 is an empty folder: with no tracks the totals are empty strings and the exit code is
    // 0.
    const Run none = Stats({QStringLiteral("--totals"), m_dir.filePath(QStringLiteral("sub.mp3"))});
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, QByteArray("Total Time: \nTotal Size: \n"));
}

void TestStatsCli::missingPath()
{
    const Run run = Stats({m_dir.filePath(QStringLiteral("song.mp3")), m_dir.filePath(QStringLiteral("gone.mp3"))});
    QCOMPARE(run.exitCode, 1);
    // The missing file still gets a "Data Not Available" entry in the listing, while its name goes
    // to standard error.
    QCOMPARE(run.out, Report(m_dir, QStringLiteral("song.mp3")) + "\nData Not Available\n");
    QVERIFY(run.err.contains("gone.mp3"));
}

void TestStatsCli::usageErrors()
{
    // No arguments and an unknown option are both usage errors with exit code 2; --help answers
    // with 0 and names both options.
    QCOMPARE(Stats({}).exitCode, 2);
    QCOMPARE(Stats({QStringLiteral("--bogus"), m_dir.path()}).exitCode, 2);
    const Run help = Stats({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--json"));
    QVERIFY(help.out.contains("--totals"));
}

QTEST_GUILESS_MAIN(TestStatsCli)
#include "tst_statscli.moc"
