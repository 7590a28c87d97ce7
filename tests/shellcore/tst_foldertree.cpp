/*
 * Tests WalkFolderTree on a small tree that init builds fresh for each test in a temporary folder.
 * The tree has files at several depths, a hidden folder, a folder outside the walked root, and two
 * symbolic links: one leaves the tree and one points back at its root. The walk tests compare the
 * entry paths handed to the callback, made relative to the temporary folder, against expected
 * lists for both link and hidden-folder settings, sorted and unsorted. Other tests check that a
 * progress callback returning false cancels the walk, and that a missing root is reported as not
 * read.
 */
#include "foldertree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

// The one tree walker: what it walks into, in which order, and how it stops.
class tst_FolderTree final : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this before each test function; reassigning m_dir drops the previous
    // QTemporaryDir, so every test starts from an untouched tree.
    void init();
    void walk_data();
    void walk();
    void stopsWhenAsked();
    void unreadableRoot();

private:
    // Path of the temporary folder as file-system bytes; its length plus one separator is cut from
    // every reported path.
    std::string m_root;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_FolderTree::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // encodeName gives the bytes the system calls take, so symlink targets and walked paths share
    // one spelling.
    m_root = QFile::encodeName(m_dir->path()).toStdString();
    for (const char* folder : {"t/b", "t/A/deep", "t/.hidden", "outside"})
        QVERIFY(QDir().mkpath(m_dir->filePath(folder)));
    for (const char* file : {"t/z.mp3", "t/c.txt", "t/b/2.mp3", "t/A/1.mp3", "t/A/deep/0.mp3", "t/.hidden/h.mp3",
                             "outside/o.mp3"}) {
        QFile out(m_dir->filePath(file));
        QVERIFY(out.open(QIODevice::WriteOnly));
    }
    // One link out of the tree, one back up to its root.
    QCOMPARE(::symlink((m_root + "/outside").c_str(), (m_root + "/t/link").c_str()), 0);
    // With links followed, t/A/up leads back into t, so the walk must notice folders it has
    // already entered or it would not end.
    QCOMPARE(::symlink((m_root + "/t").c_str(), (m_root + "/t/A/up").c_str()), 0);
}

void tst_FolderTree::walk_data()
{
    QTest::addColumn<bool>("followFolderLinks");
    QTest::addColumn<bool>("hiddenFolders");
    QTest::addColumn<QStringList>("expected");
    // Sorted: a folder's own entries, then each sub-folder in the same order. A link not walked
    // into is an entry like any file.
    QTest::newRow("links not followed, hidden folders in")
        << false << true
        << QStringList{"t/c.txt", "t/link", "t/z.mp3", "t/.hidden/h.mp3", "t/A/1.mp3", "t/A/up", "t/A/deep/0.mp3",
                       "t/b/2.mp3"};
    // Here t/A/up adds nothing, since t was already walked; t/link is walked as a folder after b
    // and gives o.mp3, while the links themselves are not entries.
    QTest::newRow("links followed, each folder once, hidden left out")
        << true << false
        << QStringList{"t/c.txt", "t/z.mp3", "t/A/1.mp3", "t/A/deep/0.mp3", "t/b/2.mp3", "t/link/o.mp3"};
}

void tst_FolderTree::walk()
{
    QFETCH(bool, followFolderLinks);
    QFETCH(bool, hiddenFolders);
    QFETCH(QStringList, expected);
    FolderTreeOptions options;
    options.followFolderLinks = followFolderLinks;
    options.hiddenFolders = hiddenFolders;
    options.sorted = true;
    QStringList seen;
    const FolderTreeWalk walk = WalkFolderTree(m_root + "/t", options, [&](const FolderTreeEntry& entry) {
        // Example: root "/tmp/x" is 6 bytes, so "/tmp/x/t/c.txt" becomes "t/c.txt".
        seen << QString::fromStdString(entry.path().substr(m_root.size() + 1));
    });
    QCOMPARE(seen, expected);
    QVERIFY(walk.rootRead && !walk.cancelled);

    // Unsorted, the same entries come, in the system's order.
    options.sorted = false;
    QStringList unsorted;
    WalkFolderTree(m_root + "/t", options, [&](const FolderTreeEntry& entry) {
        unsorted << QString::fromStdString(entry.path().substr(m_root.size() + 1));
    });
    // Both lists are sorted because unsorted walks promise only the same set of entries.
    unsorted.sort();
    expected.sort();
    QCOMPARE(unsorted, expected);
}

// Default options; the progress callback gets the running count of folders and returns false at
// the second, which must cancel the walk.
void tst_FolderTree::stopsWhenAsked()
{
    int entries = 0;
    std::vector<int> heard;
    const FolderTreeWalk walk = WalkFolderTree(
        m_root + "/t", {}, [&](const FolderTreeEntry& entry) { entries += entry.isFile() ? 1 : 0; },
        [&](int folders) {
            heard.push_back(folders);
            return folders < 2;
        });
    QVERIFY(walk.cancelled);
    QCOMPARE(walk.folders, 2);
    // The callback was heard exactly at folders 1 and 2, so nothing is reported after it asks to
    // stop.
    QCOMPARE(heard, (std::vector<int>{1, 2}));
    // Between the root's two files and fewer than the six files under t: the walk stopped before
    // reaching all of them.
    QVERIFY(entries >= 2 && entries < 6);
}

// A missing root is not read, no entry is reported and no folder is counted.
void tst_FolderTree::unreadableRoot()
{
    bool called = false;
    const FolderTreeWalk walk = WalkFolderTree(m_root + "/absent", {}, [&](const FolderTreeEntry&) { called = true; });
    QVERIFY(!walk.rootRead);
    QVERIFY(!called);
    QCOMPARE(walk.folders, 0);
}

QTEST_GUILESS_MAIN(tst_FolderTree)
#include "tst_foldertree.moc"
