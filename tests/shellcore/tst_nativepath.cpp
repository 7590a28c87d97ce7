/*
 * Tests the byte-path helpers: listing a folder's mp3 files and sub-folders in track-list order,
 * joining, cleaning and splitting paths kept as raw bytes, showing them as text, and inspecting
 * what a path is. Folders that get names which are not UTF-8 are made in a ByteDir so they can
 * still be removed. The order tests compare ListFolderFiles with ReferenceOrder, which sorts by
 * FileNameLess on the shown text and breaks ties on the bytes, over fixed and pseudo-random names.
 * SearchFiles, the Qt-text listing, must agree with the byte listing wherever the names are text.
 */
#include "nativepath.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

// Lets std::string and vectors of it be QTest data columns read by QFETCH.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// Converts a Qt path to the bytes the file system uses, so byte helpers and Qt address the same
// entry.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

bool WriteBytes(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // True only when the file opened, one byte was written and the close succeeded; a failed open
    // skips the other two calls.
    return file != nullptr && std::fputs("x", file) >= 0 && std::fclose(file) == 0;
}

// A temporary folder removed by its bytes: QTemporaryDir cannot remove names that are not text.
struct ByteDir {
    QTemporaryDir dir;
    // Declared after dir, so it is initialised from the folder dir has already made.
    std::string path = Bytes(dir.path());
    // This body runs before dir is destroyed, so the tree goes by its bytes first and
    // QTemporaryDir then finds nothing left.
    ~ByteDir() { std::filesystem::remove_all(path); }
};

void Touch(const QString& path)
{
    QFile f(path);
    // QVERIFY returns from Touch only; the failure is still recorded against the running test.
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The track-list order stated directly: FileNameLess on the shown text, then the bytes.
std::vector<std::string> ReferenceOrder(std::vector<std::string> names)
{
    // Strict ordering: a comes first when its shown text is less, or when neither shown text is
    // less and its bytes are less.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const QString shownA = DisplayPath(a);
        const QString shownB = DisplayPath(b);
        if (FileNameLess(shownA, shownB))
            return true;
        // Example: badA and badB show the same text, so byte order decides; std::string compares
        // chars as unsigned, and \xfe before \xff puts badB first.
        return !FileNameLess(shownB, shownA) && a < b;
    });
    return names;
}

} // namespace

// The folder listing, path joins and display text of paths kept as bytes.
class TestNativePath final : public QObject {
    Q_OBJECT

private slots:
    void listsMp3FilesInTrackListOrder();
    void listingOrder_data();
    void listingOrder();
    void manyLinksLookedAtSideBySide();
    void unlistableFolder();
    void listsSubFolders();
    void searchFilesOrderAndKinds();
    void searchFilesMissingFolder();
    void joinNativePath_data();
    void joinNativePath();
    void parentAndCleanPath_data();
    void parentAndCleanPath();
    void fileNameAndDisplay();
    void inspectPath();
};

void TestNativePath::listsMp3FilesInTrackListOrder()
{
    ByteDir dir;
    QVERIFY(dir.dir.isValid());
    const std::string& folder = dir.path;
    // Two names that are not UTF-8 and show alike: their bytes decide between them.
    const std::string badA = "bad\xff\xfename.mp3";
    const std::string badB = "bad\xfe\xffname.mp3";
    // Left out of the listing are notes.txt, "mp3" with no dot, x.mp3.bak, the hidden file, the
    // sub.mp3 folder, the link to it, the broken link and the fifo; link.mp3 reaches a file and
    // stays.
    for (const std::string& name : {std::string("b.mp3"), std::string("B.mp3"), std::string("a.MP3"),
                                    std::string("c.Mp3"), badA, badB, std::string("notes.txt"),
                                    std::string("mp3"), std::string("x.mp3.bak"), std::string(".hidden.mp3")})
        QVERIFY(WriteBytes(JoinNativePath(folder, name)));
    QVERIFY(::mkdir(JoinNativePath(folder, "sub.mp3").c_str(), 0755) == 0);
    QVERIFY(::symlink("sub.mp3", JoinNativePath(folder, "dirlink.mp3").c_str()) == 0);
    QVERIFY(::symlink("b.mp3", JoinNativePath(folder, "link.mp3").c_str()) == 0);
    QVERIFY(::symlink("gone.mp3", JoinNativePath(folder, "broken.mp3").c_str()) == 0);
    QVERIFY(::mkfifo(JoinNativePath(folder, "fifo.mp3").c_str(), 0644) == 0);

    bool ok = false;
    std::vector<QString> shown;
    // ok reports whether the folder could be read; shown is filled with display text parallel to
    // the names.
    const std::vector<std::string> names = ListFolderFiles(folder, &ok, &shown);
    QVERIFY(ok);
    // Case is ignored in the extension and in ordering, with bytes deciding ties: "B.mp3" (0x42)
    // comes before "b.mp3" (0x62).
    const std::vector<std::string> expected = {"a.MP3", "B.mp3", "b.mp3", badB, badA, "c.Mp3", "link.mp3"};
    QCOMPARE(names, expected);
    QCOMPARE(shown.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        QCOMPARE(shown[i], DisplayPath(names[i]));

    // Where Qt's listing sees the names, both agree entry for entry.
    QStringList readable;
    for (const std::string& name : names) {
        if (name != badA && name != badB)
            readable << QString::fromStdString(name);
    }
    // SearchFiles also leaves out the hidden file, the folder, the fifo, the broken link and the
    // link to the folder.
    QCOMPARE(SearchFiles(dir.dir.path(), QStringLiteral("*.mp3")), readable);
}

void TestNativePath::listingOrder_data()
{
    QTest::addColumn<std::vector<std::string>>("names");
    // Punctuation between the two letter cases in ASCII sorts by the folded letter, not the byte.
    QTest::newRow("punctuation against letters") << std::vector<std::string>{"_a", "Ab", "[x", "Zz", "`q", "a", "{", "@"};
    QTest::newRow("long shared start") << std::vector<std::string>{"Track title 10", "track title 9", "TRACK TITLE 1",
                                                                   "track title", "Track Title", "track titles",
                                                                   "track title _x", "Track Title Ay", "Some Long Track Name _x",
                                                                   "some long track name Ay"};
    QTest::newRow("lengths about eight and sixteen") << std::vector<std::string>{"abcdefg", "abcdefgh", "ABCDEFGHI", "abcdefgH",
                                                                     "Abcdefg", "abcdefgh0", "abcdefghijklmnop", "ABCDEFGHIJKLMNOPq",
                                                                     "abcdefghijklmnO_", "abcdefghijklmnopQ"};
    // U+212A KELVIN SIGN folds to k; ß and accented letters are not ASCII.
    QTest::newRow("ASCII against others") << std::vector<std::string>{"k", "K", "\xe2\x84\xaa", "ka", "\xe2\x84\xaa" "a",
                                                                     "\xc3\x9f", "ss", "e", "\xc3\xa9", "\xc3\x89", "f"};
    QTest::newRow("bytes that are not UTF-8") << std::vector<std::string>{"a\xff", "a\xfe", "A\xff", "a", "b", "\xff"};
    // A mixed crowd, to compare with the reference at many pairings.
    std::vector<std::string> crowd;
    // Each piece is up to three bytes plus the terminator: ASCII letters, digits and punctuation,
    // two-byte accented letters and a lone byte that is not UTF-8.
    const char pieces[][4] = {"a", "A", "b", "B", "_", "0", "9", " ", "-", "~", "\xc3\xa9", "\xc3\x89", "\xff", "z", "Z"};
    // A fixed seed makes the crowd the same on every run, so a failing pairing can be reproduced.
    QRandomGenerator random(20261217);
    for (int i = 0; i < 1500; ++i) {
        std::string name;
        // bounded(1, 14) excludes 14, so names are 1 to 13 pieces long.
        for (int length = random.bounded(1, 14); length > 0; --length)
            name += pieces[random.bounded(int(std::size(pieces)))];
        crowd.push_back(name);
    }
    // Duplicates must go because one folder cannot hold two files of the same name; unique only
    // removes neighbours, hence the sort first.
    std::sort(crowd.begin(), crowd.end());
    crowd.erase(std::unique(crowd.begin(), crowd.end()), crowd.end());
    QTest::newRow("random crowd") << crowd;
}

void TestNativePath::listingOrder()
{
    QFETCH(std::vector<std::string>, names);
    ByteDir dir;
    QVERIFY(dir.dir.isValid());
    // The .mp3 suffix makes every name a listed track; the expected order is taken over the full
    // file names, as they are listed.
    for (const std::string& name : names)
        QVERIFY(WriteBytes(JoinNativePath(dir.path, name + ".mp3")));
    std::vector<std::string> expected;
    for (const std::string& name : names)
        expected.push_back(name + ".mp3");
    expected = ReferenceOrder(expected);
    std::vector<QString> shown;
    // ok is passed as null: the listing must accept having no place to report success.
    const std::vector<std::string> listed = ListFolderFiles(dir.path, nullptr, &shown);
    QCOMPARE(listed, expected);
    QCOMPARE(shown.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        QCOMPARE(shown[i], DisplayPath(listed[i]));
}

// Of the 120 indexes, those with i % 3 == 0 link to the file, 1 to the folder and 2 to nothing,
// and each link is made with and without ".mp3". Expected: target.mp3 plus 40 file links, and
// folder plus 40 folder links.
void TestNativePath::manyLinksLookedAtSideBySide()
{
    // Entries whose kind readdir leaves open are looked at on several threads once there are
    // more than a few; each must still be judged on its own.
    ByteDir dir;
    QVERIFY(dir.dir.isValid());
    const std::string& folder = dir.path;
    QVERIFY(WriteBytes(JoinNativePath(folder, "target.mp3")));
    QVERIFY(::mkdir(JoinNativePath(folder, "folder").c_str(), 0755) == 0);
    std::vector<std::string> files{"target.mp3"};
    std::vector<std::string> folders{"folder"};
    for (int i = 0; i < 120; ++i) {
        const std::string name = "link " + std::to_string(i);
        const char* target = i % 3 == 0 ? "target.mp3" : i % 3 == 1 ? "folder" : "gone";
        QVERIFY(::symlink(target, JoinNativePath(folder, name + ".mp3").c_str()) == 0);
        QVERIFY(::symlink(target, JoinNativePath(folder, name).c_str()) == 0);
        if (i % 3 == 0)
            files.push_back(name + ".mp3");
        if (i % 3 == 1)
            folders.push_back(name);
    }
    bool ok = false;
    QCOMPARE(ListFolderFiles(folder, &ok), ReferenceOrder(files));
    QVERIFY(ok);
    std::vector<std::string> foldersFound = ListSubFolders(folder, &ok);
    // Links to the folder named like tracks are sub-folders too.
    std::erase_if(foldersFound, [](const std::string& name) { return name.ends_with(".mp3"); });
    // Broken links and links to the file are in neither list.
    QCOMPARE(foldersFound, ReferenceOrder(folders));
    QVERIFY(ok);
}

// A regular file, a missing path and the empty path must each give an empty listing, set ok to
// false although it starts true, and fail CanListFolder.
void TestNativePath::unlistableFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string file = JoinNativePath(Bytes(dir.path()), "a.mp3");
    QVERIFY(WriteBytes(file));
    for (const std::string& folder : {file, JoinNativePath(Bytes(dir.path()), "gone"), std::string()}) {
        bool ok = true;
        QVERIFY(ListFolderFiles(folder, &ok).empty());
        QVERIFY(!ok);
        QVERIFY(!CanListFolder(folder));
    }
    bool ok = false;
    // The same folder listed directly gives its one file and ok.
    QVERIFY(ListFolderFiles(Bytes(dir.path()), &ok).size() == 1 && ok);
    QVERIFY(CanListFolder(Bytes(dir.path())));
}

void TestNativePath::listsSubFolders()
{
    ByteDir dir;
    QVERIFY(dir.dir.isValid());
    const std::string& folder = dir.path;
    for (const char* name : {"b", "A", ".hidden", "m\xff"})
        QVERIFY(::mkdir(JoinNativePath(folder, name).c_str(), 0755) == 0);
    QVERIFY(WriteBytes(JoinNativePath(folder, "c.mp3")));
    QVERIFY(::symlink("b", JoinNativePath(folder, "link").c_str()) == 0);
    QVERIFY(::symlink("gone", JoinNativePath(folder, "broken").c_str()) == 0);

    bool ok = false;
    std::vector<QString> shown;
    const std::vector<std::string> names = ListSubFolders(folder, &ok, &shown);
    QVERIFY(ok);
    // .hidden, the file, and the broken link are left out; a link to a folder counts as one.
    const std::vector<std::string> expected = {"A", "b", "link", "m\xff"};
    QCOMPARE(names, expected);
    // The byte that is not UTF-8 shows as U+FFFD.
    QCOMPARE(shown.back(), QStringLiteral("m\uFFFD"));
    // Listing a file as a folder fails and clears ok.
    QVERIFY(ListSubFolders(JoinNativePath(folder, "c.mp3"), &ok).empty());
    QVERIFY(!ok);
}

// Hidden files and a folder named like a track are skipped; a file the owner may only read is
// still listed, and case is ignored in the extension and the order.
void TestNativePath::searchFilesOrderAndKinds()
{
    QTemporaryDir dir;
    const QString d = dir.path() + "/";
    Touch(d + "c.mp3");
    Touch(d + "b.mp3");
    Touch(d + "A.MP3");
    Touch(d + "B.mp3");
    Touch(d + ".hidden.mp3");
    Touch(d + "notes.txt");
    Touch(d + "ro.mp3");
    QFile::setPermissions(d + "ro.mp3", QFile::ReadOwner);
    QVERIFY(QDir(d).mkdir("folder.mp3"));

    QCOMPARE(SearchFiles(dir.path(), "*.mp3"),
             QStringList({"A.MP3", "B.mp3", "b.mp3", "c.mp3", "ro.mp3"}));
}

// A missing folder and an empty path both give an empty list.
void TestNativePath::searchFilesMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(SearchFiles(dir.path() + "/gone", "*.mp3").isEmpty());
    QVERIFY(SearchFiles(QString(), "*.mp3").isEmpty());
}

void TestNativePath::joinNativePath_data()
{
    QTest::addColumn<std::string>("folder");
    QTest::addColumn<std::string>("name");
    QTest::addColumn<std::string>("joined");
    QTest::newRow("folder") << std::string("/music") << std::string("a.mp3") << std::string("/music/a.mp3");
    QTest::newRow("trailing separator") << std::string("/music/") << std::string("a.mp3") << std::string("/music/a.mp3");
    QTest::newRow("root") << std::string("/") << std::string("a.mp3") << std::string("/a.mp3");
    QTest::newRow("relative") << std::string(".") << std::string("a.mp3") << std::string("./a.mp3");
    // An empty folder joins as if it were the root.
    QTest::newRow("empty folder") << std::string() << std::string("a.mp3") << std::string("/a.mp3");
    QTest::newRow("bytes kept") << std::string("/m\xe9") << std::string("b\xff.mp3") << std::string("/m\xe9/b\xff.mp3");
}

void TestNativePath::joinNativePath()
{
    QFETCH(std::string, folder);
    QFETCH(std::string, name);
    QFETCH(std::string, joined);
    QCOMPARE(JoinNativePath(folder, name), joined);
    // fromStdString decodes UTF-8; only when the round trip gives back the same bytes are the
    // names text and JoinPath checked too.
    const QString folderText = QString::fromStdString(folder);
    const QString nameText = QString::fromStdString(name);
    // The text join gives the same path wherever the bytes are text.
    if (folderText.toStdString() == folder && nameText.toStdString() == name)
        QCOMPARE(JoinPath(folderText, nameText), QString::fromStdString(joined));
}

void TestNativePath::parentAndCleanPath_data()
{
    QTest::addColumn<std::string>("path");
    QTest::addColumn<std::string>("clean");
    QTest::addColumn<std::string>("parent");
    // The root is its own clean form and has no parent: the empty string.
    QTest::newRow("root") << std::string("/") << std::string("/") << std::string();
    QTest::newRow("below root") << std::string("/music") << std::string("/music") << std::string("/");
    QTest::newRow("trailing separator") << std::string("/music/a/") << std::string("/music/a") << std::string("/music");
    // "." and ".." are resolved on the text alone; none of these paths need exist.
    QTest::newRow("dots") << std::string("/music/./a/../b") << std::string("/music/b") << std::string("/music");
    QTest::newRow("bytes kept") << std::string("/m\xe9/b\xff") << std::string("/m\xe9/b\xff") << std::string("/m\xe9");
}

void TestNativePath::parentAndCleanPath()
{
    QFETCH(std::string, path);
    QFETCH(std::string, clean);
    QFETCH(std::string, parent);
    QCOMPARE(CleanNativePath(path), clean);
    // The parent is taken from the cleaned path, e.g. "/music/a" gives "/music".
    QCOMPARE(NativeParent(clean), parent);
}

void TestNativePath::fileNameAndDisplay()
{
    QCOMPARE(NativeFileName("/music/a.mp3"), std::string("a.mp3"));
    QCOMPARE(NativeFileName("a.mp3"), std::string("a.mp3"));
    // A path ending in a separator has an empty file name.
    QCOMPARE(NativeFileName("/music/"), std::string());
    QCOMPARE(NativeFileName("/m/bad\xff\xfe.mp3"), std::string("bad\xff\xfe.mp3"));

    QCOMPARE(DisplayPath("/music/\xc3\xa9t\xc3\xa9.mp3"), QStringLiteral("/music/\u00e9t\u00e9.mp3"));
    const QString shown = DisplayPath("bad\xff\xfename.mp3");
    QVERIFY(shown.startsWith(QStringLiteral("bad\uFFFD")));
    QVERIFY(shown.endsWith(QStringLiteral("\uFFFDname.mp3")));
}

void TestNativePath::inspectPath()
{
    ByteDir dir;
    QVERIFY(dir.dir.isValid());
    const std::string& folder = dir.path;
    // A name that is not UTF-8, so inspection must go by the bytes.
    const std::string file = JoinNativePath(folder, "bad\xff.mp3");
    QVERIFY(WriteBytes(file));

    const NativePathInfo fileInfo = InspectPath(file);
    QVERIFY(fileInfo.exists && !fileInfo.isFolder && fileInfo.readable);
    const NativePathInfo folderInfo = InspectPath(folder);
    QVERIFY(folderInfo.exists && folderInfo.isFolder && folderInfo.readable);
    const NativePathInfo missing = InspectPath(JoinNativePath(folder, "gone.mp3"));
    QVERIFY(!missing.exists && !missing.isFolder && !missing.readable);
    // The empty path does not exist.
    QVERIFY(!InspectPath(std::string()).exists);
}

QTEST_GUILESS_MAIN(TestNativePath)
#include "tst_nativepath.moc"
