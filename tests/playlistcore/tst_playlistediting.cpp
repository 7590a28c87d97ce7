#include "playlistediting.h"

#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>

using Entries = QStringList;
using Change = std::function<void(PlaylistEditing&)>;
Q_DECLARE_METATYPE(Change)

// The editing rules both windows share, without a window: each change, its undo and redo,
// the tidy rule of each window, the totals that follow the entries, and saving.
class tst_PlaylistEditing final : public QObject {
    Q_OBJECT

private slots:
    void changesUndoAndRedo_data();
    void changesUndoAndRedo();
    void appendTidies_data();
    void appendTidies();
    void totalsFollowTheEntries();
    void removingNothingCountsAgain();
    void saveStartsNewHistory();
    void sourceFileFollowed();
    void droppedPlaylistReadAwayFromTheWindow();
};

namespace {

PlaylistEntry entry(const QString& text)
{
    return {text, text.isEmpty() ? std::string() : "/p/" + text.toStdString()};
}

std::vector<PlaylistEntry> entries(const Entries& texts)
{
    std::vector<PlaylistEntry> all;
    for (const QString& text : texts)
        all.push_back(entry(text));
    return all;
}

Entries names(const PlaylistModel& model)
{
    Entries all;
    for (int row = 0; row < model.count(); ++row)
        all << model.at(row).name;
    return all;
}

// Names a path as its text without the folder, as the main window shows it.
PlaylistEntry byName(std::string path)
{
    return entry(QString::fromStdString(path).section('/', -1));
}

} // namespace

void tst_PlaylistEditing::changesUndoAndRedo_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Entries>("after");
    // Every row starts from a, "", b, c.
    QTest::newRow("move up") << Change([](PlaylistEditing& e) { QCOMPARE(e.moveUp(2), 1); }) << Entries{"a", "b", "", "c"};
    QTest::newRow("move down") << Change([](PlaylistEditing& e) { QCOMPARE(e.moveDown(0), 1); })
                               << Entries{"", "a", "b", "c"};
    QTest::newRow("drag the first below the last")
        << Change([](PlaylistEditing& e) { QVERIFY(e.model()->moveRow({}, 0, {}, 4)); }) << Entries{"", "b", "c", "a"};
    QTest::newRow("drag the last above the first")
        << Change([](PlaylistEditing& e) { QVERIFY(e.model()->moveRow({}, 3, {}, 0)); }) << Entries{"c", "a", "", "b"};
    QTest::newRow("remove") << Change([](PlaylistEditing& e) { e.remove(2); }) << Entries{"a", "", "c"};
    QTest::newRow("remove several at once, out of order, with doubles and strays")
        << Change([](PlaylistEditing& e) { QCOMPARE(e.removeEntries({3, 0, 3, 9, -1}, QStringLiteral("Remove")), 2); })
        << Entries{"", "b"};
    QTest::newRow("append, tidied of blanks")
        << Change([](PlaylistEditing& e) { e.append(entries({"d", "a"})); }) << Entries{"a", "b", "c", "d", "a"};
    QTest::newRow("files dropped before the second")
        << Change([](PlaylistEditing& e) { e.insertPaths({"/p/d"}, 1); }) << Entries{"a", "d", "b", "c"};
    QTest::newRow("clear") << Change([](PlaylistEditing& e) { e.clear(); }) << Entries{};
    QTest::newRow("ClearBlanks") << Change([](PlaylistEditing& e) { QCOMPARE(e.model()->ClearBlanks(), 1); })
                                 << Entries{"a", "b", "c"};
}

void tst_PlaylistEditing::changesUndoAndRedo()
{
    QFETCH(Change, change);
    QFETCH(Entries, after);
    const Entries before{"a", "", "b", "c"};
    PlaylistEditing editing(BlankRows, byName);
    editing.load(entries(before));
    QVERIFY(!editing.hasUnsavedChanges());

    change(editing);
    QCOMPARE(names(*editing.model()), after);
    QVERIFY(editing.hasUnsavedChanges());
    QCOMPARE(editing.undoStack()->count(), 1);
    editing.undoStack()->undo();
    QCOMPARE(names(*editing.model()), before);
    QVERIFY(!editing.hasUnsavedChanges());
    editing.undoStack()->redo();
    QCOMPARE(names(*editing.model()), after);
}

void tst_PlaylistEditing::appendTidies_data()
{
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("added");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("undoSteps");
    QTest::newRow("doubles: a path already there goes") << true << Entries{"a", "b"} << Entries{"b", "c", "c"}
                                                         << Entries{"a", "b", "c"} << 1;
    QTest::newRow("doubles: nothing new, no undo step") << true << Entries{"a", "b"} << Entries{"a"}
                                                        << Entries{"a", "b"} << 0;
    QTest::newRow("blanks: a track again stays, blank lines go")
        << false << Entries{"", "a", ""} << Entries{"a"} << Entries{"a", "a"} << 1;
    QTest::newRow("blanks: nothing added") << false << Entries{"", "a"} << Entries{} << Entries{"", "a"} << 0;
}

void tst_PlaylistEditing::appendTidies()
{
    QFETCH(bool, doubles);
    QFETCH(Entries, before);
    QFETCH(Entries, added);
    QFETCH(Entries, after);
    QFETCH(int, undoSteps);
    PlaylistEditing editing(doubles ? DoubleRows : BlankRows, byName);
    editing.load(entries(before));
    editing.append(entries(added));
    QCOMPARE(names(*editing.model()), after);
    QCOMPARE(editing.undoStack()->count(), undoSteps);
    QCOMPARE(editing.hasUnsavedChanges(), undoSteps > 0);
}

void tst_PlaylistEditing::totalsFollowTheEntries()
{
    QTemporaryDir dir;
    const auto track = [&dir](const QString& name) {
        QFile file(dir.filePath(name));
        // 128 kbit/s, 44100 Hz MPEG-1 Layer III: 4,000,000 bytes play for 249 seconds.
        if (!file.open(QIODevice::WriteOnly) || file.write("\xFF\xFB\x90\x64", 4) != 4 || !file.resize(4000000))
            return std::string();
        return QFile::encodeName(file.fileName()).toStdString();
    };
    PlaylistEditing editing(DoubleRows, byName);
    QSignalSpy finished(&editing, &PlaylistEditing::totalsFinished);
    const auto lastSeconds = [&finished] { return qvariant_cast<RunningTotals>(finished.last().at(0)).seconds; };
    editing.load({{"a", track("a.mp3")}, {"b", track("b.mp3")}});
    QVERIFY(editing.totalsRunning());
    QTRY_COMPARE(finished.size(), 1);
    QCOMPARE(lastSeconds(), 498.0);

    // A move changes no sum and starts no pass; a removal, its undo and its redo each start one.
    editing.moveDown(0);
    QVERIFY(!editing.totalsRunning());
    editing.remove(0);
    QVERIFY(editing.totalsRunning());
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(lastSeconds(), 249.0);
    editing.undoStack()->undo();
    QTRY_COMPARE(finished.size(), 3);
    QCOMPARE(lastSeconds(), 498.0);
    editing.undoStack()->redo();
    QTRY_COMPARE(finished.size(), 4);
    QCOMPARE(lastSeconds(), 249.0);

    // A command of many changes starts one pass.
    editing.clear();
    editing.undoStack()->undo();
    QTRY_COMPARE(finished.size(), 5);
    QTest::qWait(20);
    QCOMPARE(finished.size(), 5);
    editing.endTotals();
    QVERIFY(!editing.totalsRunning());
}

void tst_PlaylistEditing::removingNothingCountsAgain()
{
    PlaylistEditing editing(BlankRows, byName);
    editing.load(entries({"a"}));
    QTRY_VERIFY(!editing.totalsRunning());
    editing.remove(-1);
    QVERIFY(editing.totalsRunning());
    QCOMPARE(names(*editing.model()), Entries{"a"});
    QCOMPARE(editing.undoStack()->count(), 0);
}

void tst_PlaylistEditing::saveStartsNewHistory()
{
    QTemporaryDir dir;
    const QString lists = dir.path() + '/';
    PlaylistEditing editing(BlankRows, byName);
    editing.load(entries({"a", "b"}));
    editing.remove(0);
    QVERIFY(editing.hasUnsavedChanges());

    // A save that fails keeps the changes as unsaved.
    PlaylistSaveResult saved = editing.save(dir.filePath("none/Mix.m3u"), "Mix.m3u", lists);
    QVERIFY(!saved.ok());
    QVERIFY(editing.hasUnsavedChanges());

    saved = editing.save(dir.filePath("Mix.m3u"), "Mix.m3u", lists);
    QVERIFY(saved.ok());
    QVERIFY(!editing.hasUnsavedChanges());
    QCOMPARE(editing.undoStack()->count(), 0);
    QFile file(dir.filePath("Mix.m3u"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("/p/b\r\n"));
}

void tst_PlaylistEditing::sourceFileFollowed()
{
    QTemporaryDir dir;
    const QString lists = dir.path() + '/';
    const QString source = lists + "Mix.m3u";
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(source, "/p/a\r\n"));
    PlaylistEditing editing(BlankRows, byName);
    editing.load(entries({"a"}));
    editing.setSourceFile(source);
    QVERIFY(!editing.sourceChangedOnDisk());

    // Saved into another folder, its copy in the lists folder is the source file.
    QVERIFY(editing.savesOverSource(source, "Mix.m3u", lists));
    QVERIFY(editing.savesOverSource(dir.filePath("elsewhere/Mix.m3u"), "Mix.m3u", lists));
    QVERIFY(!editing.savesOverSource(dir.filePath("Other.m3u"), "Other.m3u", lists));

    QVERIFY(write(source, "/p/a\r\n/p/b\r\n"));
    QVERIFY(editing.sourceChangedOnDisk());
    // Its own save over the file is no change from elsewhere.
    QVERIFY(editing.save(source, "Mix.m3u", lists).ok());
    QVERIFY(!editing.sourceChangedOnDisk());
    // A file that has gone is not a newer one.
    QVERIFY(QFile::remove(source));
    QVERIFY(!editing.sourceChangedOnDisk());
}

QTEST_GUILESS_MAIN(tst_PlaylistEditing)
void tst_PlaylistEditing::droppedPlaylistReadAwayFromTheWindow()
{
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write("a.mp3", "\xFF\xFB\x90\x64"));
    QVERIFY(write("b.mp3", "\xFF\xFB\x90\x64"));
    QVERIFY(write("mix.m3u8", "a.mp3\nb.mp3\n"));
    QVERIFY(write("other.m3u", "b.mp3\n"));
    const auto drop = [&dir](const QString& name) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(dir.filePath(name))});
        return data;
    };
    PlaylistEditing editing(DoubleRows, byName);
    editing.load(entries({"b"}));
    PlaylistModel* model = editing.model();
    QSignalSpy taken(&editing, &PlaylistEditing::droppedPlaylistsTakenIn);

    // Accepted unread; the entries come once the worker has read the file, as one step.
    const auto mix = drop("mix.m3u8");
    QVERIFY(model->canDropMimeData(mix.get(), Qt::CopyAction, -1, 0, {}));
    QVERIFY(model->dropMimeData(mix.get(), Qt::CopyAction, -1, 0, {}));
    QVERIFY(editing.readingDroppedPlaylists());
    QCOMPARE(names(*model), Entries{"b"});
    QVERIFY(!model->canDropMimeData(drop("other.m3u").get(), Qt::CopyAction, -1, 0, {}));
    QTRY_COMPARE(taken.size(), 1);
    QCOMPARE(names(*model), (Entries{"b", "a.mp3", "b.mp3"}));
    QCOMPARE(editing.undoStack()->count(), 1);
    QVERIFY(model->canDropMimeData(drop("other.m3u").get(), Qt::CopyAction, -1, 0, {}));

    // A list loaded meanwhile takes nothing of a drop on the list before it.
    QVERIFY(model->dropMimeData(drop("mix.m3u8").get(), Qt::CopyAction, 0, 0, {}));
    editing.load(entries({"c"}));
    QTRY_VERIFY(!editing.readingDroppedPlaylists());
    QCOMPARE(taken.size(), 1);
    QCOMPARE(names(*model), Entries{"c"});
}

#include "tst_playlistediting.moc"
