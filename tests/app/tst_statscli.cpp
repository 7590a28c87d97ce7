/*
 * Runs the built duvorode-stats executable as a child process over a temporary folder of tracks.
 * It checks the program's standard output, standard error and exit code against what
 * TrackStatsText, FormatTotalTime, FormatTotalSize and SerialTotals give inside this process.
 * Stats starts the program through QProcess with string arguments. On Unix, StatsWithBytes uses
 * posix_spawn, so that arguments can hold bytes that are not valid text and standard output can go
 * to a chosen file. initTestCase fills m_dir once, and every test that uses m_dir reads that same
 * folder. The exit codes expected are 0 when all reads succeed, 1 when any path fails, 2 for a
 * usage error and 3 when output cannot be written.
 */
#include "mp3writer.h"
#include "serialtotals.h"
#include "trackreport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

// Declared here so that posix_spawn can hand the child this process's own environment.
extern char** environ;
#endif

namespace {

// Result of one run. exitCode stays -1 when the process could not be waited for or ended
// abnormally, so any compare against 0 to 3 then fails.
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
    // Waits up to 60 seconds. A timeout or a crash returns run unchanged: exitCode -1 and empty
    // output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Both streams are read only after the exit, from what QProcess buffered while the program
    // ran.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// The reference text for one track. The full encoded path is the file to read, and the bare name
// is the one to show.
QByteArray Report(const QTemporaryDir& dir, const QString& name)
{
    return QByteArray::fromStdString(
        TrackStatsText(QFile::encodeName(dir.filePath(name)).toStdString(), name.toStdString(), DisplaySeparators()));
}

#ifdef Q_OS_UNIX
// Runs duvorode-stats with arguments passed as bytes, which QProcess cannot do, and its
// standard output sent to outputFile (a file of its own when none is given).
Run StatsWithBytes(const std::vector<std::string>& arguments, const QString& outputFile = QString())
{
    // capture lives until the function returns, so out and err are read back before the folder is
    // removed.
    QTemporaryDir capture;
    const QByteArray outPath = QFile::encodeName(outputFile.isEmpty() ? capture.filePath("out") : outputFile);
    const QByteArray errPath = QFile::encodeName(capture.filePath("err"));
    // argv[0] is the program path. The strings in argv own the bytes that the char pointers point
    // into, so argv must outlive posix_spawn.
    std::vector<std::string> argv = {DUVORODE_STATS_EXE};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<char*> pointers;
    for (std::string& argument : argv)
        pointers.push_back(argument.data());
    // The argument array must end with a null pointer.
    pointers.push_back(nullptr);

    Run run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's descriptors 1 and 2 are opened on files and truncated first. With /dev/full as
    // outputFile, every write to standard output fails.
    posix_spawn_file_actions_addopen(&actions, 1, outPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, DUVORODE_STATS_EXE, &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A failed spawn, a failed wait or an exit by signal all leave exitCode at -1.
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return run;
    run.exitCode = WEXITSTATUS(status);
    QFile out(QFile::decodeName(outPath));
    // A file chosen by the caller is not read back; run.out then stays empty.
    if (outputFile.isEmpty() && out.open(QIODevice::ReadOnly))
        run.out = out.readAll();
    QFile err(QFile::decodeName(errPath));
    if (err.open(QIODevice::ReadOnly))
        run.err = err.readAll();
    return run;
}
#endif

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
    void manyArgumentsKeepTheirOrder();
    void usageErrors();
    void totalsFromTheReportedReads();
    void lostOutput_data();
    void lostOutput();
    void namesThatAreNotUtf8();

private:
    QTemporaryDir m_dir;
};

// B.mp3 is copied from the fixtures, and the other tracks are written by WriteTrack from a header
// and a total size. B.mp3 and b.mp3 differ only in case, so the listing order has to tell them
// apart.
void TestStatsCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QFile::copy(QDir(QStringLiteral(DUVORODE_ANALYSIS_FIXTURES)).filePath(QStringLiteral("mpeg1_l3_32k_48000_mono.mp3")),
                        m_dir.filePath(QStringLiteral("B.mp3"))));
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("a.mp3"), QByteArray::fromHex("FFFD8400"), 38592).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("song.mp3"), QByteArray::fromHex("FFFB9064"), 4000000).empty());
    // An upper-case extension and only 100 bytes: the file is listed, but it reads as Data Not
    // Available and makes folder runs exit 1.
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("short.MP3"), QByteArray::fromHex("FFFB9064"), 100).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("b.mp3"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    // Left out of the listing: hidden, not MP3, a folder.
    QVERIFY(!WriteTrack(m_dir, QStringLiteral(".hidden.mp3"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    QVERIFY(!WriteTrack(m_dir, QStringLiteral("notes.txt"), QByteArray::fromHex("FFFB9064"), 100000).empty());
    // A folder named like a track: the listing skips it, and naming it directly gives no reports
    // at all.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub.mp3")));
}

void TestStatsCli::folderInTrackListOrder()
{
    const Run run = Stats({m_dir.path()});
    // Exit code 1 comes from short.MP3 failing, even though the other reports are printed.
    QCOMPARE(run.exitCode, 1);
    // Listing order is a, B, b, short, song, with B before b. Reports are separated by one extra
    // line feed, and the failed read prints Data Not Available in its place.
    const QByteArray expected = Report(m_dir, QStringLiteral("a.mp3")) + '\n' + Report(m_dir, QStringLiteral("B.mp3"))
        + '\n' + Report(m_dir, QStringLiteral("b.mp3")) + '\n' + "Data Not Available\n" + '\n'
        + Report(m_dir, QStringLiteral("song.mp3"));
    QCOMPARE(run.out, expected);
    // Inside a report, lines end in CRLF. The size is in kilobytes with a thousands separator
    // (4000000 / 1024 = 3906), and 249 seconds shows as 00:04:09.
    QVERIFY(run.out.contains("song.mp3\r\nFilesize: 3,906 Kb\r\nLength: 249 seconds (00:04:09)\r\n"));
}

void TestStatsCli::singleFileSucceeds()
{
    const Run run = Stats({m_dir.filePath(QStringLiteral("song.mp3"))});
    // A single readable file exits 0 and prints nothing on standard error.
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, Report(m_dir, QStringLiteral("song.mp3")));
    QVERIFY(run.err.isEmpty());
}

void TestStatsCli::jsonLines()
{
    const Run run = Stats({QStringLiteral("--json"), m_dir.path()});
    QCOMPARE(run.exitCode, 1);
    // One JSON object per line, five for the five listed tracks. trimmed drops the final line
    // feed, so split leaves no empty tail.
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
        // The size check catches any extra key that the contains loop alone would miss; 24 keys
        // are expected, no more.
        QCOMPARE(doc.object().keys().size(), properties.size());
        for (const QString& key : properties)
            QVERIFY2(doc.object().contains(key), qPrintable(key));
        paths << doc.object().value("path").toString();
    }
    QCOMPARE(paths.last(), m_dir.filePath(QStringLiteral("song.mp3")));
    const QJsonObject song = QJsonDocument::fromJson(lines.last()).object();
    QCOMPARE(song.value("success"), QJsonValue(true));
    QCOMPARE(song.value("FrameSize"), QJsonValue(417));
    QCOMPARE(song.value("Frames"), QJsonValue(9592));
    QCOMPARE(song.value("seconds"), QJsonValue(249));
    QCOMPARE(song.value("FileSize"), QJsonValue(4000000));
    QCOMPARE(song.value("CRCProtected"), QJsonValue(true));
    QCOMPARE(song.value("VersionText"), QJsonValue("MPEG-1.0"));
    QCOMPARE(song.value("FileName"), QJsonValue(m_dir.filePath(QStringLiteral("song.mp3"))));
    QVERIFY(song.value("Time").isDouble());
    // Index 3 is short.MP3 in listing order. A failed read reports success false and FileSize 0,
    // not the bytes on disk.
    const QJsonObject shortFile = QJsonDocument::fromJson(lines.at(3)).object();
    QCOMPARE(shortFile.value("success"), QJsonValue(false));
    QCOMPARE(shortFile.value("FileSize"), QJsonValue(0));
}

void TestStatsCli::totals()
{
    // 2 + 2 + 0 + 6 + 249 seconds; 38592 + 8160 + 0 + 100000 + 4000000 bytes.
    const Run run = Stats({QStringLiteral("--totals"), m_dir.path()});
    QCOMPARE(run.exitCode, 1);
    // The totals follow one blank line. 259 seconds shows as 0:00:04:19, and 4146752 bytes divided
    // by 1048576 gives 3.95 MB.
    QVERIFY(run.out.endsWith("\n\nTotal Time: 0:00:04:19\nTotal Size: 3.95 MB\n"));

    // A folder named directly gives no reports and exit 0. The totals lines keep their labels,
    // with empty values.
    const Run none = Stats({QStringLiteral("--totals"), m_dir.filePath(QStringLiteral("sub.mp3"))});
    QCOMPARE(none.exitCode, 0);
    QCOMPARE(none.out, QByteArray("Total Time: \nTotal Size: \n"));
}

void TestStatsCli::missingPath()
{
    // The missing file prints Data Not Available in its place on standard output, and its name on
    // standard error.
    const Run run = Stats({m_dir.filePath(QStringLiteral("song.mp3")), m_dir.filePath(QStringLiteral("gone.mp3"))});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, Report(m_dir, QStringLiteral("song.mp3")) + "\nData Not Available\n");
    QVERIFY(run.err.contains("gone.mp3"));
}

void TestStatsCli::manyArgumentsKeepTheirOrder()
{
    // More arguments than are looked at together, so that later ones may be looked at first: a
    // folder, a file, a missing file and a folder without tracks.
    const QStringList kinds = {m_dir.path(), m_dir.filePath(QStringLiteral("song.mp3")),
                               m_dir.filePath(QStringLiteral("gone.mp3")), m_dir.filePath(QStringLiteral("sub.mp3"))};
    // Each kind's output on its own is the reference. The sub.mp3 run gives empty output, and its
    // exit code is ignored here.
    QList<QByteArray> alone;
    for (const QString& kind : kinds)
        alone.append(Stats({kind}).out);
    QStringList arguments;
    QByteArray expected;
    QList<QByteArray> errors;
    // 41 arguments cycle through the four kinds. The missing file (kind 2) comes at i = 2, 6, …
    // 38, ten times, and each of those needs its own error line, in order.
    for (int i = 0; i < 41; ++i) {
        const qsizetype kind = i % kinds.size();
        arguments.append(kinds.at(kind));
        // An empty output adds no separator, so a line feed goes only between non-empty chunks.
        if (!alone.at(kind).isEmpty())
            expected += (expected.isEmpty() ? QByteArray() : QByteArray("\n")) + alone.at(kind);
        if (kind == 2)
            errors.append(QFile::encodeName(kinds.at(kind)));
    }
    const Run run = Stats(arguments);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, expected);
    const QList<QByteArray> errorLines = run.err.trimmed().split('\n');
    QCOMPARE(errorLines.size(), errors.size());
    for (qsizetype i = 0; i < errors.size(); ++i)
        QVERIFY2(errorLines.at(i).endsWith(errors.at(i)), errorLines.at(i).constData());
}

void TestStatsCli::usageErrors()
{
    // No arguments and an unknown option both exit 2. --help exits 0 and names both options on
    // standard output.
    QCOMPARE(Stats({}).exitCode, 2);
    QCOMPARE(Stats({QStringLiteral("--bogus"), m_dir.path()}).exitCode, 2);
    const Run help = Stats({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains("--json"));
    QVERIFY(help.out.contains("--totals"));
}

// The totals are the sums of the very reads reported above them, and what the window's pass gives.
void TestStatsCli::totalsFromTheReportedReads()
{
    // Five folder tracks, song.mp3 once more and one missing file give 5 + 1 + 1 = 7 JSON lines,
    // then two totals lines and a final line feed.
    const Run run = Stats({QStringLiteral("--json"), QStringLiteral("--totals"), m_dir.path(),
                           m_dir.filePath(QStringLiteral("song.mp3")), m_dir.filePath(QStringLiteral("gone.mp3"))});
    QCOMPARE(run.exitCode, 1);
    QList<QByteArray> lines = run.out.split('\n');
    // split leaves an empty last element for the final line feed. takeLast removes it, then the
    // size line, then the time line, in that order.
    QCOMPARE(lines.takeLast(), QByteArray());
    const QByteArray sizeLine = lines.takeLast();
    const QByteArray timeLine = lines.takeLast();
    QCOMPARE(lines.size(), 7);
    double seconds = 0;
    double bytes = 0;
    std::vector<std::string> paths;
    for (const QByteArray& line : lines) {
        const QJsonObject track = QJsonDocument::fromJson(line).object();
        // Failed entries carry 0 seconds and 0 bytes, so summing every line must match the printed
        // totals.
        seconds += track.value("seconds").toInt();
        bytes += track.value("FileSize").toDouble();
        paths.push_back(QFile::encodeName(track.value("path").toString()).toStdString());
    }
    const DisplaySeparators sep;
    QCOMPARE(timeLine, QByteArray::fromStdString("Total Time: " + FormatTotalTime(seconds, sep)));
    QCOMPARE(sizeLine, QByteArray::fromStdString("Total Size: " + FormatTotalSize(bytes, sep)));
    // The last running total of SerialTotals over the same paths must give the very same sums.
    const RunningTotals pass = SerialTotals(paths).back();
    QCOMPARE(pass.seconds, seconds);
    QCOMPARE(pass.bytes, bytes);
    // 259 seconds from the folder plus 249 from song.mp3 again make 508 seconds, which is 8
    // minutes 28.
    QCOMPARE(timeLine, QByteArray("Total Time: 0:00:08:28"));
}

void TestStatsCli::lostOutput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("one report") << QStringList{QStringLiteral("song.mp3")};
    QTest::newRow("json and totals of a folder") << QStringList{QStringLiteral("--json"), QStringLiteral("--totals"), QStringLiteral(".")};
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
}

void TestStatsCli::lostOutput()
{
#ifdef Q_OS_LINUX
    QFETCH(QStringList, arguments);
    std::vector<std::string> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.startsWith(u'-') ? argument.toStdString()
                                                  : QFile::encodeName(m_dir.filePath(argument)).toStdString());
    // /dev/full accepts the open, but every write to it fails. The program must notice, exit 3 and
    // say so on standard error.
    const Run run = StatsWithBytes(bytes, QStringLiteral("/dev/full"));
    QCOMPARE(run.exitCode, 3);
    QVERIFY2(run.err.contains("cannot write to standard output"), run.err.constData());
#else
    QSKIP("needs /dev/full");
#endif
}

void TestStatsCli::namesThatAreNotUtf8()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    // This name holds bytes that are not valid UTF-8, so it is created through fopen and passed on
    // through posix_spawn, both of which take raw bytes.
    const std::string bad = folder + "/bad\xff\xfename.mp3";
    const QString fixture = QDir(QStringLiteral(DUVORODE_ANALYSIS_FIXTURES)).filePath(QStringLiteral("mpeg1_l3_32k_48000_mono.mp3"));
    QVERIFY(QFile::copy(fixture, dir.filePath(QStringLiteral("good.mp3"))));
    QFile source(fixture);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray content = source.readAll();
    std::FILE* file = std::fopen(bad.c_str(), "wb");
    QVERIFY(file != nullptr);
    QCOMPARE(std::fwrite(content.constData(), 1, std::size_t(content.size()), file), std::size_t(content.size()));
    QCOMPARE(std::fclose(file), 0);

    // Shown with replacement characters, read through its own bytes.
    const QString shownName = QFile::decodeName("bad\xff\xfename.mp3");
    // decodeName turns the invalid bytes into U+FFFD, so the shown name differs from the bytes
    // used to read the file.
    QVERIFY(shownName.contains(QChar(0xFFFD)));
    const QByteArray badReport = QByteArray::fromStdString(TrackStatsText(bad, shownName.toStdString(), DisplaySeparators()));
    // The report shows the decoded name, yet its size comes from reading the file through its real
    // bytes.
    QVERIFY(badReport.startsWith("Results:\r\n" + shownName.toUtf8() + "\r\nFilesize: 8 Kb\r\n"));

    const Run byName = StatsWithBytes({bad});
    QCOMPARE(byName.exitCode, 0);
    QVERIFY(byName.err.isEmpty());
    QCOMPARE(byName.out, badReport);

    const Run byFolder = StatsWithBytes({folder});
    QCOMPARE(byFolder.exitCode, 0);
    // In the folder listing the bad name comes before good.mp3. Both read, so the exit code is 0.
    QCOMPARE(byFolder.out, badReport + '\n' + Report(dir, QStringLiteral("good.mp3")));

    const Run json = StatsWithBytes({"--json", "--totals", folder});
    QCOMPARE(json.exitCode, 0);
    const QJsonObject first = QJsonDocument::fromJson(json.out.split('\n').first()).object();
    // The JSON path equals the decoded name, replacement characters included.
    QCOMPARE(first.value("path").toString(), QFile::decodeName(QByteArray::fromStdString(bad)));
    QCOMPARE(first.value("success"), QJsonValue(true));
    // The totals cover both copies of the same fixture.
    QVERIFY(json.out.endsWith("Total Time: 0:00:00:04\nTotal Size: 0.02 MB\n"));

    // A missing file whose name is not UTF-8 is still reported on standard error, decoded with
    // U+FFFD.
    const Run missing = StatsWithBytes({folder + "/gone\xff.mp3"});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.out, QByteArray("Data Not Available\n"));
    QVERIFY(missing.err.contains(QString(QChar(0xFFFD)).toUtf8()));
#else
    QSKIP("file names are bytes on Unix only");
#endif
}

QTEST_GUILESS_MAIN(TestStatsCli)
#include "tst_statscli.moc"
