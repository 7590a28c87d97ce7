/*
 * Tests finding where missing playlist files moved. SharedTrailingFolders scores a candidate by
 * folder names equal from the end, while NearestExistingFolder and LocateSiblings give a start
 * folder and the files beside one already found. MissingEntries rechecks the model,
 * FindFilesByName walks a tree, and MatchMissing sorts each missing entry into relinked, tie,
 * taken or not found. FindMissing and FindMissingJob combine search and match with cancelling,
 * RelinkCommand and PlaylistEditing::relink apply repairs as one undo step, and the summary
 * functions turn outcomes into text. init gives every test a fresh temporary folder, and path and
 * make build files under it.
 */
#include "playlistediting.h"
#include "playlistmodel.h"
#include "relink.h"
#include "relinkcommand.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>

// Finding where moved files went: the folder to start in, the files beside a located one,
// the search of a tree and the choice among several, and the undo step of a repair.
class tst_Relink final : public QObject {
    Q_OBJECT

private slots:
    // QTest runs init before each test slot; replacing m_dir deletes the previous test's folder
    // and its files.
    void init();
    void sharedTrailingFolders_data();
    void sharedTrailingFolders();
    void nearestExistingFolder();
    void siblingsOfLocatedFile();
    void missingEntries();
    void match_data();
    void match();
    void searchTree();
    void searchCancelled();
    void jobReportsOutcome();
    void jobCancelled();
    void commandIsOneUndoStep();
    void relinkThroughEditing_data();
    void relinkThroughEditing();
    void summaries();

private:
    // Appends relative to m_root as given, so relative starts with "/".
    std::string path(const char* relative) const { return m_root + relative; }
    // Creates the parent folders of relative and an empty file there.
    void make(const char* relative);

    // Held by pointer so that init can replace it for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The temporary folder's path in the local byte encoding, the form the relink functions take.
    std::string m_root;
};

void tst_Relink::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = QFile::encodeName(m_dir->path()).toStdString();
}

void tst_Relink::make(const char* relative)
{
    const QString file = QFile::decodeName(QByteArray::fromStdString(path(relative)));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
}

// shared counts folder names that are equal from the end of both paths, file name excluded, up to
// the first that differs. For "/x/Artist/Album" against "/x/Other/Album", Album matches and Artist
// differs from Other, giving 1. Backslashes split folders too, and letter case counts.
void tst_Relink::sharedTrailingFolders_data()
{
    QTest::addColumn<QString>("oldPath");
    QTest::addColumn<QString>("candidate");
    QTest::addColumn<int>("shared");
    QTest::newRow("none") << "/old/Artist/Album/a.mp3" << "/new/Other/a.mp3" << 0;
    QTest::newRow("album") << "/old/Artist/Album/a.mp3" << "/new/Album/a.mp3" << 1;
    QTest::newRow("artist and album") << "/old/Artist/Album/a.mp3" << "/new/Artist/Album/a.mp3" << 2;
    QTest::newRow("stops at first difference") << "/x/Artist/Album/a.mp3" << "/x/Other/Album/a.mp3" << 1;
    QTest::newRow("Windows form") << "D:\\Music\\Artist\\Album\\a.mp3" << "/home/u/Artist/Album/a.mp3" << 2;
    QTest::newRow("letter case counts") << "/old/album/a.mp3" << "/new/Album/a.mp3" << 0;
}

void tst_Relink::sharedTrailingFolders()
{
    QFETCH(QString, oldPath);
    QFETCH(QString, candidate);
    QFETCH(int, shared);
    QCOMPARE(SharedTrailingFolders(oldPath.toStdString(), candidate.toStdString()), shared);
}

// Walks up from the path's folder to the first that exists: ".../Music/Gone/Deeper/a.mp3" gives
// ".../Music". When no folder of the path exists, the result is an empty string.
void tst_Relink::nearestExistingFolder()
{
    make("/Music/keep.mp3");
    QCOMPARE(NearestExistingFolder(path("/Music/Gone/Deeper/a.mp3")), path("/Music"));
    QCOMPARE(NearestExistingFolder(path("/Music/a.mp3")), path("/Music"));
    QCOMPARE(NearestExistingFolder("C:\\Nowhere\\a.mp3"), std::string());
}

// Row 0's old file "/old/a.mp3" was found as "/new/a.mp3". LocateSiblings returns the other
// entries from the same old folder whose file name exists in the new folder, here rows 1 and 3.
// Row 4 has no d.mp3 in /new, row 5 is in another old folder and row 6 in a subfolder, and row 0
// itself is not returned.
void tst_Relink::siblingsOfLocatedFile()
{
    make("/new/a.mp3");
    make("/new/b.mp3");
    make("/new/c.mp3");
    make("/elsewhere/e.mp3");
    const std::vector<MissingEntry> missing{{0, "/old/a.mp3"}, {1, "/old/b.mp3"}, {3, "/old/c.mp3"},
                                            {4, "/old/d.mp3"}, {5, "/other/b.mp3"}, {6, "/old/sub/c.mp3"}};
    const std::vector<Relink> siblings = LocateSiblings(missing, 0, "/old/a.mp3", path("/new/a.mp3"));
    QCOMPARE(siblings.size(), std::size_t(2));
    QCOMPARE(siblings[0].row, 1);
    QCOMPARE(siblings[0].path, path("/new/b.mp3"));
    QCOMPARE(siblings[1].row, 3);
    QCOMPARE(siblings[1].path, path("/new/c.mp3"));
}

// MissingEntries must check the disk again rather than read the flags set at load. Row 0's file is
// removed after load, so it is listed, and row 2's file is created, so it is not. The folder (row
// 3) and the repeated path (row 5) are listed, and the blank line (row 1) is not.
void tst_Relink::missingEntries()
{
    make("/here.mp3");
    make("/locked.mp3");
    QVERIFY(QDir().mkpath(QString::fromStdString(path("/folder.mp3"))));
    QCOMPARE(::chmod(path("/locked.mp3").c_str(), 0), 0);
    // access succeeds despite mode 0 for a user who reads regardless of mode bits, such as root;
    // row 4 is then not missing.
    const bool root = ::access(path("/locked.mp3").c_str(), R_OK) == 0;
    PlaylistEditing editing(nullptr, PathText);
    editing.loadPaths({path("/here.mp3"), "", path("/gone.mp3"), path("/folder.mp3"), path("/locked.mp3"), path("/here.mp3")});
    PlaylistModel& model = *editing.model();
    // Seen once as there; the list must look again, not trust what it saw.
    QVERIFY(!model.index(0).data(PlaylistModel::MissingRole).toBool());
    QVERIFY(QFile::remove(QString::fromStdString(path("/here.mp3"))));
    make("/gone.mp3");
    std::vector<int> rows;
    for (const MissingEntry& entry : MissingEntries(model)) {
        QCOMPARE(entry.path, model.at(entry.row).path);
        rows.push_back(entry.row);
    }
    const std::vector<int> expected = root ? std::vector<int>{0, 3, 5} : std::vector<int>{0, 3, 4, 5};
    QCOMPARE(rows, expected);
}

void tst_Relink::match_data()
{
    // Each missing entry as "row:old path"; the files found; the paths the playlist names; and
    // what becomes of each entry, in row order, as "row relinked path", "row tie", "row taken"
    // or "row none".
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("none") << QStringList{"7:/old/a.mp3"} << QStringList{} << QStringList{} << QStringList{"7 none"};
    QTest::newRow("one") << QStringList{"7:/old/Album/a.mp3"} << QStringList{"/n/x/a.mp3"} << QStringList{}
                         << QStringList{"7 relinked /n/x/a.mp3"};
    QTest::newRow("most shared folders wins")
        << QStringList{"7:/old/Artist/Album/a.mp3"}
        << QStringList{"/n/Album/a.mp3", "/n/Artist/Album/a.mp3", "/n/Other/a.mp3"} << QStringList{}
        << QStringList{"7 relinked /n/Artist/Album/a.mp3"};
    QTest::newRow("tie left alone") << QStringList{"7:/old/Artist/Album/a.mp3"}
                                    << QStringList{"/n/1/Album/a.mp3", "/n/2/Album/a.mp3"} << QStringList{}
                                    << QStringList{"7 tie"};
    // A worse file found after the tied ones must not hide the tie.
    QTest::newRow("tie at the top, a worse one too")
        << QStringList{"7:/old/Album/x.mp3"} << QStringList{"/m/A/Album/x.mp3", "/m/B/Album/x.mp3", "/m/W2/Other/x.mp3"}
        << QStringList{} << QStringList{"7 tie"};
    QTest::newRow("tie below the best does not matter")
        << QStringList{"7:/old/Artist/Album/a.mp3"} << QStringList{"/n/x/a.mp3", "/n/y/a.mp3", "/n/Album/a.mp3"}
        << QStringList{} << QStringList{"7 relinked /n/Album/a.mp3"};
    QTest::newRow("nothing shared, several") << QStringList{"7:/old/a.mp3"} << QStringList{"/n/x/a.mp3", "/n/y/a.mp3"}
                                             << QStringList{} << QStringList{"7 tie"};
    QTest::newRow("best file already in the playlist")
        << QStringList{"2:/old/B/First Light/a.mp3"} << QStringList{"/m/A/First Light/a.mp3", "/m/x/a.mp3"}
        << QStringList{"/m/A/First Light/a.mp3"} << QStringList{"2 taken"};
    QTest::newRow("only file already in the playlist")
        << QStringList{"2:/old/a.mp3"} << QStringList{"/m/a.mp3"} << QStringList{"/m/a.mp3"} << QStringList{"2 taken"};
    QTest::newRow("one file, the entry it fits best gets it")
        << QStringList{"1:/old/Other/a.mp3", "4:/old/Artist/Album/a.mp3"} << QStringList{"/m/Artist/Album/a.mp3"}
        << QStringList{} << QStringList{"1 taken", "4 relinked /m/Artist/Album/a.mp3"};
    QTest::newRow("one file fits two entries equally")
        << QStringList{"1:/one/Album/a.mp3", "4:/two/Album/a.mp3"} << QStringList{"/m/Album/a.mp3"} << QStringList{}
        << QStringList{"1 taken", "4 taken"};
    QTest::newRow("two entries, each its own file")
        << QStringList{"1:/old/A/a.mp3", "4:/old/B/a.mp3"} << QStringList{"/m/A/a.mp3", "/m/B/a.mp3"} << QStringList{}
        << QStringList{"1 relinked /m/A/a.mp3", "4 relinked /m/B/a.mp3"};
    // The editor may hold one track twice: both entries are that track.
    QTest::newRow("one old path twice")
        << QStringList{"1:/old/a.mp3", "3:/old/a.mp3"} << QStringList{"/m/a.mp3"} << QStringList{}
        << QStringList{"1 relinked /m/a.mp3", "3 relinked /m/a.mp3"};
    QTest::newRow("Windows form") << QStringList{"0:C:\\Music\\Artist\\a.mp3"}
                                  << QStringList{"/m/Other/a.mp3", "/m/Artist/a.mp3"} << QStringList{}
                                  << QStringList{"0 relinked /m/Artist/a.mp3"};
}

// Every order of the found files and both orders of the entries must give the same result, so the
// outcome cannot hang on the order of the search. got is sorted before comparing, so the expected
// lists are written in sorted order. Each relinked item must also carry its entry's old path.
void tst_Relink::match()
{
    QFETCH(QStringList, missing);
    QFETCH(QStringList, files);
    QFETCH(QStringList, named);
    QFETCH(QStringList, expected);
    std::vector<MissingEntry> entries;
    for (const QString& entry : missing)
        entries.push_back({entry.section(':', 0, 0).toInt(), entry.section(':', 1).toStdString()});
    FileNames names;
    for (const QString& path : named)
        names.insert(path.toStdString());
    // next_permutation visits all n! orders only when started from ascending order, hence iota;
    // three files give 6 orders, each run with both entry orders.
    std::vector<int> order(static_cast<std::size_t>(files.size()));
    std::iota(order.begin(), order.end(), 0);
    // Every order the files may be found in, and both orders of the entries.
    do {
        FoundFiles found;
        for (int i : order) {
            const std::string file = files.at(i).toStdString();
            // OldPathParts(file).back() is the file name, the key that found groups files under.
            found[OldPathParts(file).back()].push_back(file);
        }
        for (int flip = 0; flip < 2; ++flip) {
            std::vector<MissingEntry> asked = entries;
            if (flip == 1)
                std::reverse(asked.begin(), asked.end());
            const FindOutcome outcome = MatchMissing(asked, found, names);
            QStringList got;
            for (const Relink& relink : outcome.relinked) {
                got << QString::number(relink.row) + " relinked " + QString::fromStdString(relink.path);
                // Finds the missing entry with this row; the data never relinks a row that is not
                // among the missing.
                QCOMPARE(relink.oldPath, std::find_if(entries.begin(), entries.end(), [&](const MissingEntry& e) {
                                             return e.row == relink.row;
                                         })->path);
            }
            for (const MissingEntry& entry : outcome.ambiguous)
                got << QString::number(entry.row) + " tie";
            for (const MissingEntry& entry : outcome.taken)
                got << QString::number(entry.row) + " taken";
            for (const MissingEntry& entry : outcome.notFound)
                got << QString::number(entry.row) + " none";
            std::sort(got.begin(), got.end());
            QCOMPARE(got, expected);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// FindFilesByName files each match under its name. It searches hidden folders, ignores a folder
// that merely has a wanted name, and does not follow the link loop. The ten folders counted are
// tree, Artist, Album, Other, deep, er, and, deeper, c.mp3 and .hidden, so the loop link is not
// entered.
void tst_Relink::searchTree()
{
    make("/tree/Artist/Album/a.mp3");
    make("/tree/Other/a.mp3");
    make("/tree/deep/er/and/deeper/b.mp3");
    make("/tree/c.mp3/not-a-file-name-match.txt");
    make("/tree/.hidden/d.mp3");
    // A link back up the tree must not send the search round in circles.
    QCOMPARE(::symlink(m_root.c_str(), path("/tree/loop").c_str()), 0);
    const FileNames names{"a.mp3", "b.mp3", "c.mp3", "d.mp3", "gone.mp3"};
    FoundFiles found;
    const FolderTreeWalk walk = FindFilesByName(path("/tree"), names, found);
    QVERIFY(walk.rootRead && !walk.cancelled);
    std::vector<std::string> a = found["a.mp3"];
    std::sort(a.begin(), a.end());
    QVERIFY(a == (std::vector<std::string>{path("/tree/Artist/Album/a.mp3"), path("/tree/Other/a.mp3")}));
    QVERIFY(found["b.mp3"] == std::vector<std::string>{path("/tree/deep/er/and/deeper/b.mp3")});
    QVERIFY(found["d.mp3"] == std::vector<std::string>{path("/tree/.hidden/d.mp3")});
    // A name with no match may have no key at all or an empty list.
    QVERIFY(found.count("c.mp3") == 0 || found["c.mp3"].empty());
    QCOMPARE(walk.folders, 10);

    FoundFiles none;
    // A root that cannot be read gives rootRead false.
    QVERIFY(!FindFilesByName(path("/absent"), names, none).rootRead);
}

// The callback receives the number of folders read so far, and returning false stops the search.
// It is called once, with 1. The outcome is then cancelled and listed, with nothing relinked and
// nothing reported not found.
void tst_Relink::searchCancelled()
{
    make("/tree/x/a.mp3");
    make("/tree/y/a.mp3");
    int asked = 0;
    const FindOutcome outcome = FindMissing(path("/tree"), {{0, "/old/x/a.mp3"}}, {}, [&](int folders) {
        asked = folders;
        return false;
    });
    QCOMPARE(asked, 1);
    QVERIFY(outcome.cancelled && outcome.listed);
    QVERIFY(outcome.relinked.empty() && outcome.notFound.empty());
}

// a.mp3 exists in two places, and Artist/Album shares two folders with the old path against one
// for Other/Album, so it wins. b.mp3 has one candidate. c.mp3 has two candidates sharing nothing,
// which is a tie, and z.mp3 is not found. The relinked items come out in row order.
void tst_Relink::jobReportsOutcome()
{
    make("/tree/Artist/Album/a.mp3");
    make("/tree/Other/Album/a.mp3");
    make("/tree/Artist/b.mp3");
    make("/tree/1/c.mp3");
    make("/tree/2/c.mp3");
    FindMissingJob job;
    QSignalSpy finished(&job, &FindMissingJob::finished);
    job.start(path("/tree"), {{0, "/gone/Artist/Album/a.mp3"}, {1, "/gone/b.mp3"}, {2, "/gone/c.mp3"}, {3, "/gone/z.mp3"}},
              {});
    QVERIFY(finished.wait(10000));
    // finished carries the FindOutcome wrapped in a QVariant as its first argument.
    const auto outcome = finished.at(0).at(0).value<FindOutcome>();
    QVERIFY(!outcome.cancelled && outcome.listed);
    QCOMPARE(outcome.relinked.size(), std::size_t(2));
    QCOMPARE(outcome.relinked[0].path, path("/tree/Artist/Album/a.mp3"));
    QCOMPARE(outcome.relinked[1].path, path("/tree/Artist/b.mp3"));
    QCOMPARE(outcome.ambiguous.size(), std::size_t(1));
    QCOMPARE(outcome.ambiguous[0].row, 2);
    QCOMPARE(outcome.notFound.size(), std::size_t(1));
    QCOMPARE(outcome.notFound[0].row, 3);
}

// The tree has 50 folders, and the search is cancelled right after start. finished must still
// arrive exactly once, marked cancelled, with no relinks, and the job must no longer be running.
void tst_Relink::jobCancelled()
{
    for (int i = 0; i < 50; ++i)
        make(QStringLiteral("/tree/%1/a.mp3").arg(i).toUtf8().constData());
    FindMissingJob job;
    QSignalSpy finished(&job, &FindMissingJob::finished);
    job.start(path("/tree"), {{0, "/gone/a.mp3"}}, {});
    job.cancel();
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.size(), 1);
    const auto outcome = finished.at(0).at(0).value<FindOutcome>();
    QVERIFY(outcome.cancelled);
    QVERIFY(outcome.relinked.empty());
    QVERIFY(!job.isRunning());
}

// One RelinkCommand changes rows 0 and 2. It sends two dataChanged signals, for rows that are not
// adjacent, and makes a single stack entry. Undo restores both paths and names and leaves row 1 as
// it was, and redo applies the change again.
void tst_Relink::commandIsOneUndoStep()
{
    PlaylistEditing editing(nullptr, FileText);
    editing.load({{"a.mp3", "/old/a.mp3"}, {"keep.mp3", "/x/keep.mp3"}, {"b.mp3", "/old/b.mp3"}});
    PlaylistModel& model = *editing.model();
    QSignalSpy changed(&model, &PlaylistModel::dataChanged);
    QUndoStack stack;
    stack.push(new RelinkCommand(&model, {{0, "/new/a.mp3"}, {2, "/new/b.mp3"}}, nullptr, "Find Missing Files"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(model.at(0).path, std::string("/new/a.mp3"));
    // Names come from the list's own rule.
    QCOMPARE(model.at(0).name, QStringLiteral("a.mp3"));
    QCOMPARE(model.at(2).path, std::string("/new/b.mp3"));
    QCOMPARE(stack.count(), 1);
    stack.undo();
    QCOMPARE(model.at(0).path, std::string("/old/a.mp3"));
    QCOMPARE(model.at(0).name, QStringLiteral("a.mp3"));
    QCOMPARE(model.at(1).path, std::string("/x/keep.mp3"));
    QCOMPARE(model.at(2).path, std::string("/old/b.mp3"));
    stack.redo();
    QCOMPARE(model.at(2).path, std::string("/new/b.mp3"));
}

namespace {
// The prefix shows that entry names come from the naming function given to PlaylistEditing.
QString TestNaming(const std::string& path)
{
    return QStringLiteral("named ") + QString::fromStdString(path);
}
} // namespace

void tst_Relink::relinkThroughEditing_data()
{
    // The list's paths (an empty one is a blank line), the repairs as "row:old:new", the list
    // afterwards and the doubles removed.
    QTest::addColumn<bool>("holdsEachFileOnce");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("repairs");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("removed");
    QTest::newRow("plain") << true << QStringList{"/a", "/gone/b", "/c"} << QStringList{"1:/gone/b:/new/b"}
                           << QStringList{"/a", "/new/b", "/c"} << QStringList{};
    QTest::newRow("repaired into an earlier entry's file: the repaired one goes")
        << true << QStringList{"/a", "/x/b", "/gone/b", "/c"} << QStringList{"2:/gone/b:/x/b"}
        << QStringList{"/a", "/x/b", "/c"} << QStringList{"/x/b"};
    QTest::newRow("repaired into a later entry's file: the later one goes")
        << true << QStringList{"/gone/b", "/a", "/x/b"} << QStringList{"0:/gone/b:/x/b"}
        << QStringList{"/x/b", "/a"} << QStringList{"/x/b"};
    QTest::newRow("two repairs into one file") << true << QStringList{"/g1/b", "/a", "/g2/b"}
                                               << QStringList{"0:/g1/b:/x/b", "2:/g2/b:/x/b"}
                                               << QStringList{"/x/b", "/a"} << QStringList{"/x/b"};
    QTest::newRow("the editor keeps doubles, and its blank lines")
        << false << QStringList{"/a", "", "/x/b", "/gone/b"} << QStringList{"3:/gone/b:/x/b"}
        << QStringList{"/a", "", "/x/b", "/x/b"} << QStringList{};
    // Row 1 no longer holds "/gone/b" and row 5 does not exist, so both repairs are skipped and
    // the list is unchanged.
    QTest::newRow("a row that no longer names its old path is left") << true << QStringList{"/a", "/other"}
                                                                     << QStringList{"1:/gone/b:/new/b", "5:/a:/z"}
                                                                     << QStringList{"/a", "/other"} << QStringList{};
}

// With DoubleRows, a repair that gives a path already held elsewhere keeps the earliest row with
// that path and removes the later ones, recording the path once in doublesRemoved. With BlankRows,
// doubles and blank lines stay. Each non-blank row is named through TestNaming. A changed list
// makes one undo step with the given text, and undo and redo restore both states.
void tst_Relink::relinkThroughEditing()
{
    QFETCH(bool, holdsEachFileOnce);
    QFETCH(QStringList, before);
    QFETCH(QStringList, repairs);
    QFETCH(QStringList, after);
    QFETCH(QStringList, removed);
    PlaylistEditing editing(holdsEachFileOnce ? DoubleRows : BlankRows, TestNaming);
    std::vector<PlaylistEntry> entries;
    for (const QString& path : before)
        entries.push_back({QString(), path.toStdString()});
    editing.load(std::move(entries));
    std::vector<Relink> relinks;
    for (const QString& repair : repairs)
        relinks.push_back({repair.section(':', 0, 0).toInt(), repair.section(':', 1, 1).toStdString(),
                           repair.section(':', 2).toStdString()});
    const auto paths = [&] {
        QStringList shown;
        for (int row = 0; row < editing.model()->count(); ++row)
            shown << QString::fromStdString(editing.model()->at(row).path);
        return shown;
    };
    const RelinkResult result = editing.relink(relinks, "Find Missing Files");
    QCOMPARE(paths(), after);
    // A repaired entry is named as the window names its entries.
    for (int row = 0; row < editing.model()->count(); ++row)
        if (!editing.model()->at(row).path.empty())
            QCOMPARE(editing.model()->at(row).name, TestNaming(editing.model()->at(row).path));
    QStringList gone;
    for (const std::string& path : result.doublesRemoved)
        gone << QString::fromStdString(path);
    QCOMPARE(gone, removed);
    // Repairs that change nothing leave the undo stack empty.
    const bool changed = after != before;
    QCOMPARE(editing.undoStack()->count(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(editing.undoStack()->undoText(), QStringLiteral("Find Missing Files"));
        editing.undoStack()->undo();
        QCOMPARE(paths(), before);
        editing.undoStack()->redo();
        QCOMPARE(paths(), after);
    }
}

// FindMissingSummary writes its sections in order: relinked, removed as doubles, ties, taken and
// not found. Each section has a count and indented paths, and sections are separated by blank
// lines, with "Not found: 0" written even when there are none. An empty list of doubles gives an
// empty string. Twelve removed entries list the first ones and end with " more".
void tst_Relink::summaries()
{
    FindOutcome outcome;
    outcome.ambiguous = {{3, "/old/tie.mp3"}};
    outcome.taken = {{4, "/old/taken.mp3"}};
    RelinkResult applied;
    applied.relinked = {{0, "/old/a.mp3", "/new/a.mp3"}};
    applied.doublesRemoved = {"/new/a.mp3"};
    QCOMPARE(FindMissingSummary(outcome, applied),
             QString::fromUtf8("Relinked: 1\n    /old/a.mp3 \u2192 /new/a.mp3\n\n"
                               "Removed as doubles, the playlist holds each file once: 1\n    /new/a.mp3\n\n"
                               "Left alone, several files fit equally well: 1\n    /old/tie.mp3\n\n"
                               "Left alone, the file that fits best belongs to another entry: 1\n    /old/taken.mp3\n\n"
                               "Not found: 0"));
    QCOMPARE(RelinkDoublesSummary({}), QString());
    std::vector<MissingEntry> removed;
    for (int i = 0; i < 12; ++i)
        removed.push_back({i, "/gone/" + std::to_string(i) + ".mp3"});
    const QString text = RemovedMissingSummary(removed);
    QVERIFY2(text.startsWith("Entries removed, their files are missing: 12\n    /gone/0.mp3\n    /gone/1.mp3")
                 && text.endsWith(" more"),
             qPrintable(text));
}

// Runs the slots under a QCoreApplication; the moc include supplies the Q_OBJECT code for the
// class in this file.
QTEST_GUILESS_MAIN(tst_Relink)
#include "tst_relink.moc"
