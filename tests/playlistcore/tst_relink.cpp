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

#include <unistd.h>

// What matching one missing entry comes to.
enum class MatchOutcome { Relinked, Ambiguous, NotFound };
Q_DECLARE_METATYPE(MatchOutcome)

// Finding where moved files went: the folder to start in, the files beside a located one,
// the search of a tree and the choice among several, and the undo step of a repair.
class tst_Relink final : public QObject {
    Q_OBJECT

private slots:
    void init();
    void sharedTrailingFolders_data();
    void sharedTrailingFolders();
    void nearestExistingFolder();
    void siblingsOfLocatedFile();
    void match_data();
    void match();
    void searchTree();
    void searchCancelled();
    void jobReportsOutcome();
    void commandIsOneUndoStep();

private:
    std::string path(const char* relative) const { return m_root + relative; }
    void make(const char* relative);

    std::unique_ptr<QTemporaryDir> m_dir;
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

void tst_Relink::nearestExistingFolder()
{
    make("/Music/keep.mp3");
    QCOMPARE(NearestExistingFolder(path("/Music/Gone/Deeper/a.mp3")), path("/Music"));
    QCOMPARE(NearestExistingFolder(path("/Music/a.mp3")), path("/Music"));
    QCOMPARE(NearestExistingFolder("C:\\Nowhere\\a.mp3"), std::string());
}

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

void tst_Relink::match_data()
{
    QTest::addColumn<QString>("oldPath");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<MatchOutcome>("outcome");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("none") << "/old/a.mp3" << QStringList{} << MatchOutcome::NotFound << "";
    QTest::newRow("one") << "/old/Album/a.mp3" << QStringList{"/n/x/a.mp3"} << MatchOutcome::Relinked << "/n/x/a.mp3";
    QTest::newRow("most shared folders wins")
        << "/old/Artist/Album/a.mp3" << QStringList{"/n/Album/a.mp3", "/n/Artist/Album/a.mp3", "/n/Other/a.mp3"}
        << MatchOutcome::Relinked << "/n/Artist/Album/a.mp3";
    QTest::newRow("tie left alone") << "/old/Artist/Album/a.mp3"
                                    << QStringList{"/n/1/Album/a.mp3", "/n/2/Album/a.mp3"} << MatchOutcome::Ambiguous
                                    << "";
    QTest::newRow("tie below the best does not matter")
        << "/old/Artist/Album/a.mp3" << QStringList{"/n/x/a.mp3", "/n/y/a.mp3", "/n/Album/a.mp3"}
        << MatchOutcome::Relinked << "/n/Album/a.mp3";
    QTest::newRow("nothing shared, several") << "/old/a.mp3" << QStringList{"/n/x/a.mp3", "/n/y/a.mp3"}
                                             << MatchOutcome::Ambiguous << "";
}

void tst_Relink::match()
{
    QFETCH(QString, oldPath);
    QFETCH(QStringList, candidates);
    QFETCH(MatchOutcome, outcome);
    QFETCH(QString, chosen);
    FoundFiles found;
    for (const QString& candidate : candidates)
        found["a.mp3"].push_back(candidate.toStdString());
    const FindOutcome result = MatchMissing({{7, oldPath.toStdString()}}, found);
    switch (outcome) {
    case MatchOutcome::NotFound:
        QCOMPARE(result.notFound.size(), std::size_t(1));
        break;
    case MatchOutcome::Ambiguous:
        QCOMPARE(result.ambiguous.size(), std::size_t(1));
        QCOMPARE(result.ambiguous[0].row, 7);
        break;
    case MatchOutcome::Relinked:
        QCOMPARE(result.relinked.size(), std::size_t(1));
        QCOMPARE(result.relinked[0].row, 7);
        QCOMPARE(result.relinked[0].path, chosen.toStdString());
        break;
    }
    QCOMPARE(result.relinked.size() + result.ambiguous.size() + result.notFound.size(), std::size_t(1));
}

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
    std::atomic<bool> cancel{false};
    std::atomic<int> folders{0};
    QVERIFY(FindFilesByName(path("/tree"), names, found, cancel, &folders));
    std::vector<std::string> a = found["a.mp3"];
    std::sort(a.begin(), a.end());
    QVERIFY(a == (std::vector<std::string>{path("/tree/Artist/Album/a.mp3"), path("/tree/Other/a.mp3")}));
    QVERIFY(found["b.mp3"] == std::vector<std::string>{path("/tree/deep/er/and/deeper/b.mp3")});
    QVERIFY(found["d.mp3"] == std::vector<std::string>{path("/tree/.hidden/d.mp3")});
    QVERIFY(found.count("c.mp3") == 0 || found["c.mp3"].empty());
    QCOMPARE(folders.load(), 10);

    FoundFiles none;
    QVERIFY(!FindFilesByName(path("/absent"), names, none, cancel));
}

void tst_Relink::searchCancelled()
{
    make("/tree/x/a.mp3");
    FoundFiles found;
    std::atomic<bool> cancel{true};
    QVERIFY(FindFilesByName(path("/tree"), {"a.mp3"}, found, cancel));
    QVERIFY(found.empty());
}

void tst_Relink::jobReportsOutcome()
{
    make("/tree/Artist/Album/a.mp3");
    make("/tree/Other/Album/a.mp3");
    make("/tree/Artist/b.mp3");
    make("/tree/1/c.mp3");
    make("/tree/2/c.mp3");
    FindMissingJob job;
    QSignalSpy finished(&job, &FindMissingJob::finished);
    job.start(path("/tree"), {{0, "/gone/Artist/Album/a.mp3"}, {1, "/gone/b.mp3"}, {2, "/gone/c.mp3"}, {3, "/gone/z.mp3"}});
    QVERIFY(finished.wait(10000));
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

void tst_Relink::commandIsOneUndoStep()
{
    PlaylistEditing editing(nullptr, FileText);
    editing.load({{"a.mp3", "/old/a.mp3"}, {"keep.mp3", "/x/keep.mp3"}, {"b.mp3", "/old/b.mp3"}});
    PlaylistModel& model = *editing.model();
    QSignalSpy changed(&model, &PlaylistModel::dataChanged);
    QUndoStack stack;
    stack.push(new RelinkCommand(&model, {{0, {"A", "/new/a.mp3"}}, {2, {"B", "/new/b.mp3"}}}, "Find Missing Files"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(model.at(0).path, std::string("/new/a.mp3"));
    // Names come from the list's own rule, not from the repair.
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

QTEST_GUILESS_MAIN(tst_Relink)
#include "tst_relink.moc"
