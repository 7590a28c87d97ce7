/*
 * Tests PlaylistEditing, which owns a PlaylistModel and its undo stack, by reading the model by
 * row. The tests cover path bytes kept through display and save, the missing-file flags and their
 * refresh, RemoveCommand through undo and redo, which drops are accepted, and the track list under
 * random changes. Each test builds a fresh PlaylistEditing and loads entries through load or the
 * local fill helper. Where a QAbstractItemModelTester is attached, it watches the signals the
 * model sends during the test and fails the test on a breach of Qt's model rules.
 */
#include "playlistediting.h"
#include "playlistmimedata.h"
#include "playlistmodel.h"
#include "playlistundo.h"
#include "tracklistmodel.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

using Entries = QStringList;

// What a drag from outside holds.
enum class Drag { Tracks, TrackPayload, Folder, EmptyFolder, Playlist, TrackAndText, Text, Gone, WebAddress, NoUrls };
// Registering Drag lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Drag)

// The playlist model: its roles, the bytes of its paths, its undo commands, and what it takes
// from a drag, with Qt's model rules checked throughout.
class tst_PlaylistModel final : public QObject {
    Q_OBJECT

private slots:
    void bytesAreKept();
    void missingFilesMarked();
    void takenRowsGoBack_data();
    void takenRowsGoBack();
    void dropJudgedFromWhatItNames_data();
    void dropJudgedFromWhatItNames();
    void ownRowsOnlyMoveWithin();
    void trackListKeepsModelRules();
};

namespace {

// Entries whose path is "/p/" + the text and whose name is the text.
void fill(PlaylistEditing& editing, const Entries& texts)
{
    std::vector<PlaylistEntry> entries;
    // An empty text gets an empty path and so loads as a blank line; "a" gives the name "a" and
    // the path "/p/a".
    for (const QString& text : texts)
        entries.push_back({text, text.isEmpty() ? std::string() : "/p/" + text.toStdString()});
    editing.load(std::move(entries));
}

// Reads the name of each row from 0 to count() - 1, the form the tests compare against their
// expected lists.
Entries names(const PlaylistModel& model)
{
    Entries all;
    for (int row = 0; row < model.count(); ++row)
        all << model.at(row).name;
    return all;
}

} // namespace

// Loads three byte paths through EntryForPath, with a blank one in the middle. PathRole must
// return the bytes unchanged, while the display text shows them decoded. Saving must write each
// entry back as its bytes.
void tst_PlaylistModel::bytesAreKept()
{
    QTemporaryDir dir;
    const QByteArrayList lines{"/m/bad\xff\xfename.mp3", "", "/m/Caf\xc3\xa9.mp3"};
    PlaylistEditing editing(nullptr, PathText);
    std::vector<PlaylistEntry> entries;
    for (const QByteArray& line : lines)
        entries.push_back(EntryForPath(line.toStdString()));
    editing.load(std::move(entries));
    const PlaylistModel& model = *editing.model();
    // PathRole gives the raw bytes, so it equals the first line exactly, undecodable bytes and
    // all.
    QCOMPARE(model.data(model.index(0), PlaylistModel::PathRole).toByteArray(), lines.first());
    // Undecodable bytes only show as replacement characters.
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("/m/bad\uFFFD\uFFFDname.mp3"));
    QCOMPARE(model.data(model.index(2)).toString(), QStringLiteral("/m/Caf\u00e9.mp3"));
    // Saved, the lines are the bytes as they came.
    QVERIFY(editing.save(dir.filePath("Mix.m3u"), "Mix.m3u", dir.path() + '/').ok());
    QFile saved(dir.filePath("Mix.m3u"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Three lines joined by CRLF with a closing CRLF: the blank middle entry shows as two CRLFs in
    // a row.
    QCOMPARE(saved.readAll(), lines.join("\r\n") + "\r\n");
}

// The rows are a file that stays, a file removed later, a file never made, the temporary folder
// itself and an empty path. MissingRole is true for the absent file and for the folder. Their
// tooltips say "does not exist" and "cannot be read", and an existing file has an empty tooltip.
void tst_PlaylistModel::missingFilesMarked()
{
    QTemporaryDir dir;
    const QString present = dir.filePath("present.mp3");
    const QString goes = dir.filePath("goes.mp3");
    // Opening for writing creates each file empty; the QFile closes at the end of each pass.
    for (const QString& path : {present, goes}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    PlaylistEditing editing(nullptr, PathText);
    editing.load({EntryForPath(QFile::encodeName(present).toStdString()),
                  EntryForPath(QFile::encodeName(goes).toStdString()),
                  EntryForPath(QFile::encodeName(dir.filePath("never.mp3")).toStdString()),
                  EntryForPath(QFile::encodeName(dir.path()).toStdString()), EntryForPath({})});
    PlaylistModel& model = *editing.model();
    // Both lambdas go through QModelIndex::data, so each check reads the role the way a view
    // would.
    const auto missing = [&model](int row) { return model.index(row).data(PlaylistModel::MissingRole).toBool(); };
    const auto tip = [&model](int row) { return model.index(row).data(Qt::ToolTipRole).toString(); };

    QVERIFY(!missing(0));
    QVERIFY(tip(0).isEmpty());
    QVERIFY(!missing(1));
    QVERIFY(missing(2));
    QCOMPARE(tip(2), "The file " + dir.filePath("never.mp3") + " does not exist.");
    QVERIFY(missing(3));
    QCOMPARE(tip(3), "The file " + dir.path() + " cannot be read.");
    // A blank line names no file to miss.
    QVERIFY(!missing(4));

    // What was seen is kept until the files are looked at again, and nothing is removed.
    QVERIFY(QFile::remove(goes));
    // The flags were set at load, so row 1 still reads as present until recheckFiles looks at the
    // disk again.
    QVERIFY(!missing(1));
    // Watching dataChanged shows how recheckFiles reports its result.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.recheckFiles();
    // A single dataChanged spans rows 0 to 4, the whole list of five, rather than one signal per
    // changed row.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 4);
    QVERIFY(missing(1));
    QCOMPARE(tip(1), "The file " + goes + " does not exist.");
    // Still five rows: rechecking marks rows and removes none.
    QCOMPARE(model.count(), 5);
}

// Each data row gives a list size and the ascending rows to remove. The 60-row case takes 30 rows
// spread across the list, and the 40-row case takes its last 20 in one run.
void tst_PlaylistModel::takenRowsGoBack_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("rows");
    QTest::newRow("one") << 5 << QList<int>{2};
    QTest::newRow("first and last") << 5 << QList<int>{0, 4};
    QTest::newRow("every other of 60, in one reset") << 60 << [] {
        QList<int> rows;
        for (int row = 0; row < 60; row += 2)
            rows << row;
        return rows;
    }();
    QTest::newRow("the last 20") << 40 << [] {
        QList<int> rows;
        for (int row = 20; row < 40; ++row)
            rows << row;
        return rows;
    }();
}

// Builds texts "0" to size-1 and works out the expected survivors itself. It then pushes a
// RemoveCommand and checks the list after the push, after undo and after redo. With size 5 and
// rows {0, 4}, the survivors are "1", "2" and "3".
void tst_PlaylistModel::takenRowsGoBack()
{
    QFETCH(int, size);
    QFETCH(QList<int>, rows);
    Entries texts;
    for (int i = 0; i < size; ++i)
        texts << QString::number(i);
    PlaylistEditing editing(nullptr, FileText);
    fill(editing, texts);
    PlaylistModel& model = *editing.model();
    QUndoStack& stack = *editing.undoStack();
    // RemoveCommand is given the rows as a std::vector<int>, in the ascending order the data
    // supplies.
    const std::vector<int> ascending(rows.begin(), rows.end());
    Entries kept = texts;
    // Removing from the back keeps the indices of rows not yet removed valid.
    for (auto row = ascending.rbegin(); row != ascending.rend(); ++row)
        kept.removeAt(*row);

    // QUndoStack::push runs the command's redo at once, so the rows are already gone at the next
    // check.
    stack.push(new RemoveCommand(&model, "Remove", ascending));
    QCOMPARE(names(model), kept);
    stack.undo();
    QCOMPARE(names(model), texts);
    stack.redo();
    QCOMPARE(names(model), kept);
}

// The columns are the kind of drag, whether the model accepts it, and the flag expected as the
// second argument of dropped. That flag is true only when the drag names tracks directly.
void tst_PlaylistModel::dropJudgedFromWhatItNames_data()
{
    QTest::addColumn<Drag>("drag");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("tracksOnly");
    QTest::newRow("MP3 files") << Drag::Tracks << true << true;
    QTest::newRow("tracks from the track list") << Drag::TrackPayload << true << true;
    QTest::newRow("a folder") << Drag::Folder << true << false;
    // What a folder holds is found out after the drop, so an empty one is taken too.
    QTest::newRow("an empty folder") << Drag::EmptyFolder << true << false;
    QTest::newRow("a playlist") << Drag::Playlist << true << false;
    QTest::newRow("a track with a text file") << Drag::TrackAndText << false << false;
    QTest::newRow("a text file") << Drag::Text << false << false;
    QTest::newRow("a track that is not there") << Drag::Gone << false << false;
    QTest::newRow("a web address") << Drag::WebAddress << false << false;
    QTest::newRow("text, no addresses") << Drag::NoUrls << false << false;
}

// Builds a temporary tree with two tracks (one with an upper-case extension), a text file, a
// nested track, a playlist file and an empty folder. It then makes mime data for the Drag kind. A
// model made with DoubleRows is asked canDropMimeData three times and dropMimeData once, and all
// must give the expected answer. An accepted drop must emit dropped exactly once.
void tst_PlaylistModel::dropJudgedFromWhatItNames()
{
    QFETCH(Drag, drag);
    QFETCH(bool, accepted);
    QFETCH(bool, tracksOnly);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("Album/Disc"));
    QVERIFY(QDir(dir.path()).mkpath("Empty"));
    for (const char* name : {"a.mp3", "b.MP3", "notes.txt", "Album/Disc/c.mp3", "mix.m3u8"}) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Gives a path under dir in the local byte encoding, the form TrackPathsMimeData is built
    // from.
    const auto native = [&dir](const char* name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
    // Builds a QMimeData of local-file URLs under dir; the names need not exist, which the Gone
    // case relies on.
    const auto urls = [&dir](std::initializer_list<const char*> names) {
        auto data = std::make_unique<QMimeData>();
        QList<QUrl> list;
        for (const char* name : names)
            list << QUrl::fromLocalFile(dir.filePath(name));
        data->setUrls(list);
        return data;
    };
    std::unique_ptr<QMimeData> data;
    switch (drag) {
    case Drag::Tracks: data = urls({"a.mp3", "b.MP3"}); break;
    // This payload carries paths in its own form, not as URLs, and is still accepted as tracks
    // only.
    case Drag::TrackPayload: data = std::make_unique<TrackPathsMimeData>(std::vector{native("a.mp3")}); break;
    case Drag::Folder: data = urls({"a.mp3", "Album"}); break;
    case Drag::EmptyFolder: data = urls({"Empty"}); break;
    case Drag::Playlist: data = urls({"mix.m3u8"}); break;
    case Drag::TrackAndText: data = urls({"a.mp3", "notes.txt"}); break;
    case Drag::Text: data = urls({"notes.txt"}); break;
    case Drag::Gone: data = urls({"gone.mp3"}); break;
    case Drag::WebAddress:
        data = std::make_unique<QMimeData>();
        // A non-local URL is refused even though its name ends in a track extension.
        data->setUrls({QUrl("http://radio.example/a.mp3")});
        break;
    case Drag::NoUrls:
        data = std::make_unique<QMimeData>();
        // A path given only as plain text carries no URLs and is refused.
        data->setText(dir.filePath("a.mp3"));
        break;
    }
    // In the calls below, row -1 with an invalid parent is Qt's form for a drop that lands on no
    // given row.
    PlaylistEditing editing(DoubleRows, FileText);
    PlaylistModel& model = *editing.model();
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy dropped(&model, &PlaylistModel::dropped);
    // Asked again at every move of the mouse, the answer stays the same.
    for (int move = 0; move < 3; ++move)
        QCOMPARE(model.canDropMimeData(data.get(), Qt::CopyAction, -1, 0, {}), accepted);
    QCOMPARE(model.dropMimeData(data.get(), Qt::CopyAction, -1, 0, {}), accepted);
    QCOMPARE(dropped.size(), accepted ? 1 : 0);
    if (accepted)
        QCOMPARE(dropped.first().at(1).toBool(), tracksOnly);
}

// Mime data made by this model for row 2 is accepted only as a move back into the same model. A
// copy, or rows from another PlaylistEditing's model, is refused. Even an accepted move returns
// false from dropMimeData. After row 2 is removed, the old payload is refused and the list stays
// "a", "b".
void tst_PlaylistModel::ownRowsOnlyMoveWithin()
{
    PlaylistEditing editing(nullptr, FileText);
    PlaylistEditing other(nullptr, FileText);
    fill(editing, {"a", "b", "c"});
    fill(other, {"x"});
    PlaylistModel& model = *editing.model();
    // Qt's mimeData hands the new QMimeData to the caller, so unique_ptr takes ownership of it.
    const std::unique_ptr<QMimeData> rows(model.mimeData({model.index(2)}));
    const std::unique_ptr<QMimeData> foreign(other.model()->mimeData({other.model()->index(0)}));
    QVERIFY(model.canDropMimeData(rows.get(), Qt::MoveAction, 0, 0, {}));
    QVERIFY(!model.canDropMimeData(rows.get(), Qt::CopyAction, 0, 0, {}));
    QVERIFY(!model.canDropMimeData(foreign.get(), Qt::MoveAction, 0, 0, {}));
    // The view moves its own rows through moveRows; the payload itself is never taken in.
    QVERIFY(!model.dropMimeData(rows.get(), Qt::MoveAction, 0, 0, {}));
    // A payload whose rows have gone is refused.
    editing.remove(2);
    QVERIFY(!model.canDropMimeData(rows.get(), Qt::MoveAction, 0, 0, {}));
    QCOMPARE(names(model), (Entries{"a", "b"}));
}

// Runs 40 random steps from a fixed seed, so a failure repeats the same sequence. Each step either
// lists a folder and waits for the listing to end, sets every check at once, or ticks one row. The
// tester checks the model throughout. The final check passes once any step has listed a folder,
// since both folders hold tracks.
void tst_PlaylistModel::trackListKeepsModelRules()
{
    QRandomGenerator random(20261215);
    // The track list through listings of two folders and ticks.
    QTemporaryDir dir;
    for (const char* name : {"one/a.mp3", "one/b.mp3", "two/c.mp3"}) {
        QVERIFY(QDir(dir.path()).mkpath(QFileInfo(name).path()));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    TrackListModel tracks;
    QAbstractItemModelTester tracksTester(&tracks, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (int step = 0; step < 40; ++step) {
        switch (random.bounded(3)) {
        case 0:
            tracks.setFolder(QFile::encodeName(dir.filePath(random.bounded(2) ? "one" : "two")).toStdString());
            // Listing ends asynchronously; QTRY_VERIFY spins the event loop until isListing turns
            // false or the default timeout runs out.
            QTRY_VERIFY(!tracks.isListing());
            break;
        case 1:
            tracks.setAllChecked(random.bounded(2) == 1);
            break;
        default:
            // QRandomGenerator::bounded needs a positive bound, and count stays zero until a
            // folder has been listed.
            if (tracks.count() > 0)
                tracks.setData(tracks.index(random.bounded(tracks.count())), Qt::Checked, Qt::CheckStateRole);
            break;
        }
    }
    QVERIFY(tracks.count() > 0);
}

// Runs the slots under a QCoreApplication; the moc include supplies the Q_OBJECT code for a class
// declared in this .cpp.
QTEST_GUILESS_MAIN(tst_PlaylistModel)
#include "tst_playlistmodel.moc"
