/*
 * Checks how playlist lines are built when tracks are not copied. LineForTrack turns a track path
 * into the text of one line, or into an empty text plus a LineProblem. It works under LineRules,
 * which either give the playlist's folder for relative lines or come from ExportOptions through
 * LineRulesFor for lines under a chosen root. Each name_data slot fills rows that the slot of the
 * same name fetches, so both must keep the same column names and types. AllOnVolumeOf and
 * RootPrefixProblem are checked on their own, and kRoots gives the mount points for every test
 * that needs volumes.
 */
#include "exportlines.h"

#include <QTest>

// The lines of a playlist written without copies, from paths as the user sees them.
class tst_ExportLines final : public QObject {
    Q_OBJECT

private slots:
    // QTest runs each private slot as a test; a slot ending in _data runs first and fills the rows
    // for its partner.
    void relative_data();
    void relative();
    void fromRoot_data();
    void fromRoot();
    void relativeIsTheDefault_data();
    void relativeIsTheDefault();
    void prefixProblem();
};

namespace {

// A system with a stick mounted beside the disk.
const std::vector<std::string> kRoots{"/", "/media/user/STICK", "/home"};

} // namespace

void tst_ExportLines::relative_data()
{
    QTest::addColumn<QByteArray>("folder");
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<bool>("utf8");
    QTest::addColumn<QByteArray>("line");
    // problem is carried as an int so it can be compared with int(got.problem); a row that expects
    // a problem also expects an empty line.
    QTest::addColumn<int>("problem");
    const int none = int(LineProblem::None);
    // The shared start of the two paths is /home/u/Music, so one .. climbs out of Lists and the
    // rest of the track path follows.
    QTest::newRow("sibling folder") << QByteArray("/home/u/Music/Lists") << QByteArray("/home/u/Music/Artist/Album/01 Song.mp3")
                                    << false << QByteArray("../Artist/Album/01 Song.mp3") << none;
    QTest::newRow("same folder") << QByteArray("/home/u/Music") << QByteArray("/home/u/Music/a.mp3") << false
                                 << QByteArray("a.mp3") << none;
    QTest::newRow("below") << QByteArray("/home/u") << QByteArray("/home/u/Music/a.mp3") << false
                           << QByteArray("Music/a.mp3") << none;
    // Two folders, x and y, lie below the shared /home/u, so the line starts with two .. steps.
    QTest::newRow("two up") << QByteArray("/home/u/x/y") << QByteArray("/home/u/a.mp3") << false
                            << QByteArray("../../a.mp3") << none;
    // The trailing / adds no empty level: only x is climbed out of, giving one .. step.
    QTest::newRow("folder with a trailing separator") << QByteArray("/home/u/x/") << QByteArray("/home/u/a.mp3")
                                                      << false << QByteArray("../a.mp3") << none;
    // The line would be a comment; it begins at the folder instead.
    QTest::newRow("# in the same folder") << QByteArray("/home/u") << QByteArray("/home/u/#1 Hit.mp3") << false
                                          << QByteArray("./#1 Hit.mp3") << none;
    // Only the line's start counts, so a folder named #1 also gets the ./ prefix.
    QTest::newRow("# below") << QByteArray("/home/u") << QByteArray("/home/u/#1/a.mp3") << false
                             << QByteArray("./#1/a.mp3") << none;
    // Taken as written: a link named in the path is not looked through.
    QTest::newRow("dots taken away as written") << QByteArray("/home/u/link/../Lists") << QByteArray("/home/u/Music/a.mp3")
                                                << false << QByteArray("../Music/a.mp3") << none;
    // kRoots puts the folder under /media/user/STICK and the track under /home; no relative line
    // joins two volumes, so the text is empty.
    QTest::newRow("stick to disk") << QByteArray("/media/user/STICK/Lists") << QByteArray("/home/u/a.mp3") << false
                                   << QByteArray() << int(LineProblem::OtherVolume);
    QTest::newRow("disk to stick") << QByteArray("/home/u") << QByteArray("/media/user/STICK/a.mp3") << false
                                   << QByteArray() << int(LineProblem::OtherVolume);
    // Folder and track share one mount point, so the line is built as on the disk.
    QTest::newRow("on the stick") << QByteArray("/media/user/STICK/Lists") << QByteArray("/media/user/STICK/A/a.mp3")
                                  << false << QByteArray("../A/a.mp3") << none;
    // A newline in the name would split the entry in two, so the line is refused with LineBreak.
    QTest::newRow("line break in a name") << QByteArray("/home/u") << QByteArray("/home/u/a\nb.mp3") << false
                                          << QByteArray() << int(LineProblem::LineBreak);
    // With utf8 false the track's bytes go into the line unchanged; the next row shows the same
    // bytes refused with NotUtf8 when utf8 is true.
    QTest::newRow("not UTF-8, m3u keeps the bytes") << QByteArray("/home/u") << QByteArray("/home/u/Cr\xE8me.mp3")
                                                    << false << QByteArray("Cr\xE8me.mp3") << none;
    QTest::newRow("not UTF-8 in m3u8") << QByteArray("/home/u") << QByteArray("/home/u/Cr\xE8me.mp3") << true
                                       << QByteArray() << int(LineProblem::NotUtf8);
}

void tst_ExportLines::relative()
{
    QFETCH(QByteArray, folder);
    QFETCH(QByteArray, track);
    QFETCH(bool, utf8);
    QFETCH(QByteArray, line);
    QFETCH(int, problem);
    // LineRules is filled by hand here rather than through LineRulesFor, so only folder, utf8 and
    // roots are set and other fields keep their defaults.
    LineRules rules;
    rules.folder = folder.toStdString();
    rules.utf8 = utf8;
    rules.roots = kRoots;
    const TrackLine got = LineForTrack(track.toStdString(), rules);
    // The text is compared even when a problem is expected, so a refused line must also leave text
    // empty.
    QCOMPARE(int(got.problem), problem);
    QCOMPARE(got.text, line);
}

void tst_ExportLines::fromRoot_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("track");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("problem");
    const QByteArray track("/home/u/Music/Artist/Album/01 Song.mp3");
    const int none = int(LineProblem::None);
    const QChar slash('/');
    const QChar backslash('\\');
    // The part below the root, Artist/Album/01 Song.mp3, goes after the prefix /sdcard/Music/.
    QTest::newRow("phone") << "/home/u/Music" << "/sdcard/Music/" << slash << track
                           << QByteArray("/sdcard/Music/Artist/Album/01 Song.mp3") << none;
    // A prefix without its final separator gets one, giving the same line as the row above.
    QTest::newRow("prefix without its separator") << "/home/u/Music" << "/sdcard/Music" << slash << track
                                                  << QByteArray("/sdcard/Music/Artist/Album/01 Song.mp3") << none;
    // Root /home/u/Music/ with prefix / gives /Artist/..., with no doubled separator.
    QTest::newRow("root folder with a trailing separator") << "/home/u/Music/" << "/" << slash << track
                                                           << QByteArray("/Artist/Album/01 Song.mp3") << none;
    // With a backslash separator, each / of the part below the root becomes a backslash, written
    // after the prefix a:\Music\.
    QTest::newRow("car stereo") << "/home/u/Music" << "a:\\Music\\" << backslash << track
                                << QByteArray("a:\\Music\\Artist\\Album\\01 Song.mp3") << none;
    // Spaces around the typed prefix are dropped, and the missing final backslash is added.
    QTest::newRow("prefix typed with spaces") << "/home/u/Music" << "  a:\\Music  " << backslash << track
                                              << QByteArray("a:\\Music\\Artist\\Album\\01 Song.mp3") << none;
    // An empty prefix leaves the line relative to the root.
    QTest::newRow("no prefix") << "/home/u/Music" << "" << slash << track << QByteArray("Artist/Album/01 Song.mp3")
                               << none;
    QTest::newRow("no prefix, #") << "/home/u/Music" << "" << backslash << QByteArray("/home/u/Music/#1.mp3")
                                  << QByteArray(".\\#1.mp3") << none;
    QTest::newRow("outside the root") << "/home/u/Music" << "/" << slash << QByteArray("/home/u/Other/a.mp3")
                                      << QByteArray() << int(LineProblem::OutsideRoot);
    // The root must hold the track as whole folders; /home/u/Music2 only shares its first
    // characters with /home/u/Music.
    QTest::newRow("a name that only begins like the root") << "/home/u/Music" << "/" << slash
                                                           << QByteArray("/home/u/Music2/a.mp3") << QByteArray()
                                                           << int(LineProblem::OutsideRoot);
    // An empty root holds no track, so the line is refused.
    QTest::newRow("no root chosen") << "" << "/" << slash << track << QByteArray() << int(LineProblem::OutsideRoot);
    // With backslash as the separator, a backslash inside a name is refused; the next row writes
    // the same name as is with / as the separator.
    QTest::newRow("backslash in a name") << "/home/u/Music" << "a:\\" << backslash << QByteArray("/home/u/Music/a\\b.mp3")
                                         << QByteArray() << int(LineProblem::SeparatorInName);
    QTest::newRow("backslash in a name, / separator") << "/home/u/Music" << "/" << slash
                                                      << QByteArray("/home/u/Music/a\\b.mp3")
                                                      << QByteArray("/a\\b.mp3") << none;
}

void tst_ExportLines::fromRoot()
{
    QFETCH(QString, root);
    QFETCH(QString, prefix);
    QFETCH(QChar, separator);
    QFETCH(QByteArray, track);
    QFETCH(QByteArray, line);
    QFETCH(int, problem);
    ExportOptions options;
    // The folder is on the stick while the tracks are under /home, yet the phone row expects no
    // problem: FromRoot lines are not refused for OtherVolume.
    options.folder = QStringLiteral("/media/user/STICK");
    options.lines = ExportOptions::Lines::FromRoot;
    options.rootFolder = root;
    options.rootPrefix = prefix;
    options.separator = separator;
    // Going through LineRulesFor means each row tests LineRulesFor and LineForTrack together.
    const TrackLine got = LineForTrack(track.toStdString(), LineRulesFor(options, kRoots));
    QCOMPARE(int(got.problem), problem);
    QCOMPARE(got.text, line);
}

void tst_ExportLines::relativeIsTheDefault_data()
{
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("fits");
    // fits tells whether every track and the export folder lie on one volume of kRoots; here all
    // of them are under /home.
    QTest::newRow("all on the disk") << QStringList{"/home/u/a.mp3", "/home/v/b.mp3"} << "/home/u/Lists" << true;
    // One track under /media/user/STICK is enough for the whole list not to fit.
    QTest::newRow("one on the stick") << QStringList{"/home/u/a.mp3", "/media/user/STICK/b.mp3"} << "/home/u" << false;
    QTest::newRow("exported to the stick") << QStringList{"/home/u/a.mp3"} << "/media/user/STICK" << false;
    // Roots match whole folders, so STICK2 falls under / while the folder is on the stick.
    QTest::newRow("a mount point's name as a prefix of another") << QStringList{"/media/user/STICK2/a.mp3"}
                                                                 << "/media/user/STICK" << false;
    // Paths below no deeper root all fall under /, which still counts as one volume.
    QTest::newRow("root file system") << QStringList{"/srv/a.mp3", "/opt/b.mp3"} << "/srv" << true;
}

void tst_ExportLines::relativeIsTheDefault()
{
    QFETCH(QStringList, tracks);
    QFETCH(QString, folder);
    QFETCH(bool, fits);
    std::vector<std::string> paths;
    // toStdString gives the UTF-8 bytes of each path.
    for (const QString& track : tracks)
        paths.push_back(track.toStdString());
    QCOMPARE(AllOnVolumeOf(paths, folder.toStdString(), kRoots), fits);
}

void tst_ExportLines::prefixProblem()
{
    // An empty result means the prefix is accepted; an empty prefix is accepted too.
    QVERIFY(RootPrefixProblem(QStringLiteral("/sdcard/Music/")).isEmpty());
    QVERIFY(RootPrefixProblem(QString()).isEmpty());
    // A space before the # still gives the message.
    QCOMPARE(RootPrefixProblem(QStringLiteral(" #music/")), QStringLiteral("A path on the device cannot begin with #."));
}

// QTEST_GUILESS_MAIN starts a QCoreApplication without GUI; the .moc include is needed because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(tst_ExportLines)
#include "tst_exportlines.moc"
