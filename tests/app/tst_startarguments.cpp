/*
 * Tests how start arguments become a StartRequest, how start problems are joined into one message,
 * and the encoding used to hand arguments to a running program. ReadStartArguments takes the
 * arguments, the working folder and the lists folder, and sorts each argument into a folder, a
 * listed playlist, tracks or a problem. The table rows check each case against a fixture folder
 * made once in initTestCase. EncodeHandOver and DecodeHandOver must round-trip any argument bytes
 * and refuse a damaged message.
 */
#include "singleinstance.h"
#include "startarguments.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

// Each argument is a name inside a fixture folder that holds music/, music/a.mp3, music/B.MP3,
// music/notes.txt, music/mix.m3u8, lists/Rock.m3u, lists/.hidden.m3u, lists/Other.m3u8 and a
// locked file and folder.
class tst_StartArguments final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void arguments_data();
    void arguments();
    void fileAddresses();
    void problemsMakeOneMessage();
    void handOverRoundTrip();
    void damagedHandOverRefused_data();
    void damagedHandOverRefused();

private:
    QTemporaryDir m_dir;
    std::string root() const { return QFile::encodeName(m_dir.path()).toStdString(); }
};

void tst_StartArguments::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Every file is created empty; only names and permissions matter here.
    for (const char* folder : {"music", "lists", "locked"})
        QVERIFY(QDir(m_dir.path()).mkdir(folder));
    for (const char* file : {"music/a.mp3", "music/B.MP3", "music/notes.txt", "music/mix.m3u8", "lists/Rock.m3u",
                             "lists/.hidden.m3u", "lists/Other.m3u8", "music/locked.mp3"}) {
        QFile f(m_dir.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // Write-only permission makes the file and the folder unreadable even for their owner.
    QFile::setPermissions(m_dir.filePath("music/locked.mp3"), QFile::WriteOwner);
    QFile::setPermissions(m_dir.filePath("locked"), QFile::WriteOwner);
}

void tst_StartArguments::arguments_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<bool>("playlists");
    QTest::addColumn<int>("problems");
    // Columns are the arguments, then the expected folder, listed playlist, tracks, whether the
    // tracks include a playlist, and the number of problems; names are relative to the fixture
    // folder, and an empty name means none.
    QTest::newRow("nothing") << QStringList{} << "" << "" << QStringList{} << false << 0;
    QTest::newRow("a folder, relative") << QStringList{"music"} << "music" << "" << QStringList{} << false << 0;
    QTest::newRow("a folder with a trailing slash")
        << QStringList{"music/"} << "music" << "" << QStringList{} << false << 0;
    QTest::newRow("tracks in order, any case")
        << QStringList{"music/B.MP3", "music/a.mp3"} << "" << "" << QStringList{"music/B.MP3", "music/a.mp3"} << false << 0;
    QTest::newRow("a playlist of the lists folder") << QStringList{"lists/Rock.m3u"} << "" << "lists/Rock.m3u"
                                                     << QStringList{} << false << 0;
    // A hidden file, or an .m3u8 file in the lists folder, is taken as a track and sets the
    // playlist flag instead of becoming the listed playlist.
    QTest::newRow("a hidden one is no listed playlist")
        << QStringList{"lists/.hidden.m3u"} << "" << "" << QStringList{"lists/.hidden.m3u"} << true << 0;
    QTest::newRow("an .m3u8 there is another player's")
        << QStringList{"lists/Other.m3u8"} << "" << "" << QStringList{"lists/Other.m3u8"} << true << 0;
    QTest::newRow("another player's playlist among tracks")
        << QStringList{"music/a.mp3", "music/mix.m3u8"} << "" << "" << QStringList{"music/a.mp3", "music/mix.m3u8"}
        << true << 0;
    // The same playlist named a second time, through "..", is added to the tracks rather than
    // dropped as a duplicate.
    QTest::newRow("a second listed playlist is taken in")
        << QStringList{"lists/Rock.m3u", "music/../lists/Rock.m3u"} << "" << "lists/Rock.m3u"
        << QStringList{"lists/Rock.m3u"} << true << 0;
    // One missing path counts as a problem, while the folder and the track after it are still
    // read.
    QTest::newRow("missing, the rest still opens")
        << QStringList{"music/gone.mp3", "music", "music/a.mp3"} << "music" << "" << QStringList{"music/a.mp3"} << false
        << 1;
    QTest::newRow("neither track, playlist nor folder")
        << QStringList{"music/notes.txt"} << "" << "" << QStringList{} << false << 1;
    QTest::newRow("a second folder is left out")
        << QStringList{"music", "lists"} << "music" << "" << QStringList{} << false << 1;
    // Skipped as root, since root can read files whatever their permissions.
    if (::geteuid() != 0) {
        QTest::newRow("unreadable file and folder")
            << QStringList{"music/locked.mp3", "locked"} << "" << "" << QStringList{} << false << 2;
    }
}

void tst_StartArguments::arguments()
{
    QFETCH(QStringList, given);
    QFETCH(QString, folder);
    QFETCH(QString, listed);
    QFETCH(QStringList, tracks);
    QFETCH(bool, playlists);
    QFETCH(int, problems);
    std::vector<std::string> arguments;
    for (const QString& argument : given)
        arguments.push_back(argument.toStdString());
    // The fixture folder is the working folder, and its lists subfolder, with a trailing slash, is
    // the lists folder.
    const StartRequest request = ReadStartArguments(arguments, root(), root() + "/lists/");

    const auto full = [this](const QString& name) {
        // An empty expected name stays empty instead of becoming the bare root.
        return name.isEmpty() ? std::string() : root() + "/" + name.toStdString();
    };
    QCOMPARE(request.folder, full(folder));
    QCOMPARE(request.listedPlaylist, full(listed));
    std::vector<std::string> expected;
    for (const QString& track : tracks)
        expected.push_back(full(track));
    QCOMPARE(request.tracks, expected);
    QCOMPARE(request.tracksHavePlaylists, playlists);
    QCOMPARE(request.problems.size(), problems);
}

void tst_StartArguments::fileAddresses()
{
    // A name that is no valid UTF-8 stays the same bytes through the percent-encoding.
    const std::string name = root() + "/music/caf\xe9.mp3";
    std::FILE* file = std::fopen(name.c_str(), "w");
    QVERIFY(file != nullptr);
    std::fclose(file);
    // Percent-encoding leaves '/' as it is and escapes the 0xE9 byte, so decoding must give back
    // the raw bytes rather than UTF-8.
    const std::string address = "file://" + QByteArray::fromStdString(name).toPercentEncoding("/").toStdString();
    // The second address uses the localhost host form; the working folder "/" and the empty lists
    // folder do not matter for absolute addresses.
    const StartRequest request = ReadStartArguments({address, "file://localhost" + root() + "/music"}, "/", {});
    QCOMPARE(request.tracks, std::vector<std::string>{name});
    QCOMPARE(request.folder, root() + "/music");
    QVERIFY(request.problems.isEmpty());

    // An escaped NUL would cut the path short at the file system and open another file.
    std::FILE* secret = std::fopen((root() + "/music/secret").c_str(), "w");
    QVERIFY(secret != nullptr);
    std::fclose(secret);
    // The secret file exists, so a cut path would open it; instead no track is taken and one
    // problem is reported.
    const StartRequest escaped = ReadStartArguments({"file://" + root() + "/music/secret%00.mp3"}, "/", {});
    QVERIFY(escaped.tracks.empty());
    QCOMPARE(escaped.problems.size(), 1);
}

void tst_StartArguments::problemsMakeOneMessage()
{
    QVERIFY(StartProblemsMessage({}).isEmpty());
    const QString text = StartProblemsMessage({"One.", "Two."});
    // The message starts with the count of problems and ends with each problem on its own line
    // after a blank line.
    QVERIFY(text.startsWith("2 of the files and folders"));
    QVERIFY(text.endsWith("\n\nOne.\nTwo."));
}

void tst_StartArguments::handOverRoundTrip()
{
    // The explicit length keeps the 0xE9 byte of a non-UTF-8 name; an empty argument and "--" must
    // also come back as they were.
    const HandedOver sent{"/home/u/Music", {"a.mp3", std::string("caf\xe9", 4), "", "--"}};
    HandedOver read;
    QVERIFY(DecodeHandOver(EncodeHandOver(sent), &read));
    QCOMPARE(read.workingDir, sent.workingDir);
    QCOMPARE(read.arguments, sent.arguments);
}

void tst_StartArguments::damagedHandOverRefused_data()
{
    QTest::addColumn<QByteArray>("message");
    const QByteArray whole = EncodeHandOver({"/", {"a.mp3", "b.mp3"}});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut short") << whole.left(whole.size() - 1);
    QTest::newRow("trailing bytes") << whole + "x";
    // With the byte at index 5 changed, the message must be refused, just like one cut short or
    // one with bytes added.
    QByteArray foreign = whole;
    foreign[5] = 'X';
    QTest::newRow("another program's") << foreign;
}

void tst_StartArguments::damagedHandOverRefused()
{
    QFETCH(QByteArray, message);
    HandedOver read;
    QVERIFY(!DecodeHandOver(message, &read));
}

QTEST_GUILESS_MAIN(tst_StartArguments)
#include "tst_startarguments.moc"
