/*
 * Exercises PlaylistEditing without any window: loading, each edit and its undo and redo, the tidy
 * rule chosen at construction (DoubleRows, BlankRows or none), drops taken in through the model,
 * running totals, and saving. The helpers build entries whose path is "/p/" plus the name, so
 * pairedNames can flag any row where a path has come apart from its name. Data-driven slots pass
 * edits as Change callables through QTest tables. Asynchronous parts (totals passes and the worker
 * that reads drops) are awaited with QTRY macros and signal spies, and tests that need real files
 * write them into a QTemporaryDir.
 */
#include "playlistediting.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <map>

using Entries = QStringList;
using Change = std::function<void(PlaylistEditing&)>;
// Registers the std::function alias with the meta-type system so a QVariant can carry it;
// QTest::addColumn<Change> and QFETCH need this to move a lambda from a _data slot into its test.
Q_DECLARE_METATYPE(Change)

// The editing rules both windows share, without a window: each change, its undo and redo,
// the tidy rule of each window and what it did, drops taken in, the totals that follow the
// entries, and saving.
class tst_PlaylistEditing final : public QObject {
    Q_OBJECT

private slots:
    // Each _data slot fills the table that QTest runs the slot of the same name over, once per
    // row, with the row name shown on failure.
    void changesUndoAndRedo_data();
    void changesUndoAndRedo();
    void appendTidies_data();
    void appendTidies();
    void insertCountsWhatHappened_data();
    void insertCountsWhatHappened();
    void moves_data();
    void moves();
    void removeAt_data();
    void removeAt();
    void moveAnywhere_data();
    void moveAnywhere();
    void clearDoubles_data();
    void clearDoubles();
    void clearDoublesOnLargeList();
    void sameNameFromTwoFolders();
    void clearBlanks_data();
    void clearBlanks();
    void randomSequenceMatchesReference();
    void totalsFollowTheEntries();
    void totalsReadWhatWasThere();
    void removingNothingCountsAgain();
    void saveStartsNewHistory();
    void sourceFileFollowed();
    void dropTakenIn_data();
    void dropTakenIn();
    void droppedPlaylistReadAwayFromTheWindow();
    void takingInCancelled();
};

namespace {

// An empty text gets an empty path, so blank rows carry no path; any other text gets "/p/" in
// front, e.g. "b" gives name "b" and path "/p/b".
PlaylistEntry entry(const QString& text)
{
    return {text, text.isEmpty() ? std::string() : "/p/" + text.toStdString()};
}

// Keeps the order of the texts, one entry each, blanks included.
std::vector<PlaylistEntry> entries(const Entries& texts)
{
    std::vector<PlaylistEntry> all;
    for (const QString& text : texts)
        all.push_back(entry(text));
    return all;
}

// Reads names only, so it cannot see a path that moved away from its name; pairedNames is used
// where that matters.
Entries names(const PlaylistModel& model)
{
    Entries all;
    for (int row = 0; row < model.count(); ++row)
        all << model.at(row).name;
    return all;
}

// Entries whose path is "/p/" + the text and whose name is the text.
void fill(PlaylistEditing& editing, const Entries& texts)
{
    editing.load(entries(texts));
}

// The names, and a note wherever a path does not travel with its name.
Entries pairedNames(const PlaylistModel& model)
{
    Entries all;
    for (int row = 0; row < model.count(); ++row) {
        all << model.at(row).name;
        // Rebuilds the path entry() would have given this name. A mismatch adds an extra item such
        // as "<path of a is /p/b>", which makes a comparison against a plain list of names fail.
        const std::string expected = model.at(row).name.isEmpty() ? "" : "/p/" + model.at(row).name.toStdString();
        if (model.at(row).path != expected)
            all << QStringLiteral("<path of %1 is %2>").arg(model.at(row).name, QString::fromStdString(model.at(row).path));
    }
    return all;
}

// Pairs is any indexable container of (name, path) pairs. The counts are compared first so the
// indexing below stays in range.
template <typename Pairs>
bool sameAs(const PlaylistModel& model, const Pairs& reference)
{
    if (model.count() != int(reference.size()))
        return false;
    for (int i = 0; i < model.count(); ++i) {
        if (model.at(i).name != reference[std::size_t(i)].first || model.at(i).path != reference[std::size_t(i)].second)
            return false;
    }
    return true;
}

// Returns true only when the file opens and every byte is written; a short write counts as a
// failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}


} // namespace

void tst_PlaylistEditing::changesUndoAndRedo_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<Entries>("after");
    // Every row starts from a, "", b, c.
    QTest::newRow("move up") << Change([](PlaylistEditing& e) { QCOMPARE(e.moveUp(2), 1); }) << Entries{"a", "b", "", "c"};
    // "a" at row 0 moves to row 1, and moveDown returns that new row.
    QTest::newRow("move down") << Change([](PlaylistEditing& e) { QCOMPARE(e.moveDown(0), 1); })
                               << Entries{"", "a", "b", "c"};
    // Destination 4 lies past the last row; under Qt's moveRow convention the row goes in before
    // the given destination, counted before the move, so "a" ends up last.
    QTest::newRow("drag the first below the last")
        << Change([](PlaylistEditing& e) { QVERIFY(e.model()->moveRow({}, 0, {}, 4)); }) << Entries{"", "b", "c", "a"};
    QTest::newRow("drag the last above the first")
        << Change([](PlaylistEditing& e) { QVERIFY(e.model()->moveRow({}, 3, {}, 0)); }) << Entries{"c", "a", "", "b"};
    QTest::newRow("remove") << Change([](PlaylistEditing& e) { e.remove(2); }) << Entries{"a", "", "c"};
    // Row 3 is named twice but removed once; 9 and -1 lie outside the four rows and are ignored.
    // That leaves rows 0 and 3 ("a" and "c"), so the call returns 2 and leaves "", "b".
    QTest::newRow("remove several at once, out of order, with doubles and strays")
        << Change([](PlaylistEditing& e) { QCOMPARE(e.removeEntries({3, 0, 3, 9, -1}, QStringLiteral("Remove")), 2); })
        << Entries{"", "b"};
    // The blank row already in the list goes as well, so the BlankRows tidy covers the whole list
    // after an append and not only the new entries; the repeated "a" stays.
    QTest::newRow("append, tidied of blanks")
        << Change([](PlaylistEditing& e) { e.append(entries({"d", "a"})); }) << Entries{"a", "b", "c", "d", "a"};
    // The drop lands before "", giving a, d, "", b, c; the tidy then removes the blank. The new
    // row is named "d" after the file part of "/p/d".
    QTest::newRow("files dropped before the second")
        << Change([](PlaylistEditing& e) { e.insertPaths({"/p/d"}, 1); }) << Entries{"a", "d", "b", "c"};
    QTest::newRow("clear") << Change([](PlaylistEditing& e) { e.clear(); }) << Entries{};
    // tidy returns how many rows it removed: here the one blank.
    QTest::newRow("tidy before a save") << Change([](PlaylistEditing& e) { QCOMPARE(e.tidy(), 1); })
                                 << Entries{"a", "b", "c"};
}

// Each change must be exactly one undo step. Undoing it must restore the loaded list and clear the
// unsaved flag, so that flag follows the undo stack's position rather than being set once.
void tst_PlaylistEditing::changesUndoAndRedo()
{
    QFETCH(Change, change);
    QFETCH(Entries, after);
    const Entries before{"a", "", "b", "c"};
    // BlankRows is chosen so the starting blank is a legal state; load keeps it, since the undo
    // check compares against a list that still holds "".
    PlaylistEditing editing(BlankRows, FileText);
    editing.load(entries(before));
    // Loading is no change: nothing is unsaved and no step is pushed.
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

// undoSteps is 0 where the append leaves the list as it was; no empty step may be pushed in that
// case.
void tst_PlaylistEditing::appendTidies_data()
{
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("added");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("undoSteps");
    // "b" is already there and "c" comes twice, so only one "c" is added.
    QTest::newRow("doubles: a path already there goes") << true << Entries{"a", "b"} << Entries{"b", "c", "c"}
                                                         << Entries{"a", "b", "c"} << 1;
    QTest::newRow("doubles: nothing new, no undo step") << true << Entries{"a", "b"} << Entries{"a"}
                                                        << Entries{"a", "b"} << 0;
    // The repeated track stays under BlankRows, while both blank lines go: from "", a, "" plus a
    // to a, a.
    QTest::newRow("blanks: a track again stays, blank lines go")
        << false << Entries{"", "a", ""} << Entries{"a"} << Entries{"a", "a"} << 1;
    // With nothing added no step runs, so the existing blank is not tidied away either.
    QTest::newRow("blanks: nothing added") << false << Entries{"", "a"} << Entries{} << Entries{"", "a"} << 0;
}

void tst_PlaylistEditing::appendTidies()
{
    QFETCH(bool, doubles);
    QFETCH(Entries, before);
    QFETCH(Entries, added);
    QFETCH(Entries, after);
    QFETCH(int, undoSteps);
    // The first constructor argument picks the tidy rule; the second is the text mode used for
    // names and saving.
    PlaylistEditing editing(doubles ? DoubleRows : BlankRows, FileText);
    editing.load(entries(before));
    editing.append(entries(added));
    QCOMPARE(names(*editing.model()), after);
    QCOMPARE(editing.undoStack()->count(), undoSteps);
    // Unsaved changes exist exactly when the append pushed a step.
    QCOMPARE(editing.hasUnsavedChanges(), undoSteps > 0);
}

void tst_PlaylistEditing::insertCountsWhatHappened_data()
{
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("inserted");
    QTest::addColumn<int>("row");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("leftOut");
    // added counts new rows, moved counts existing rows pulled to the drop line, and leftOut
    // counts dropped paths that did not become rows.
    QTest::newRow("doubles: all new") << true << Entries{"a"} << Entries{"b", "c"} << 1 << Entries{"a", "b", "c"} << 2
                                      << 0 << 0;
    // Four copies of a new path give one row; the other three are left out.
    QTest::newRow("doubles: one track many times, new") << true << Entries{"a"} << Entries{"b", "b", "b", "b"} << 1
                                                        << Entries{"a", "b"} << 1 << 0 << 3;
    // Every dropped copy of "a" is already in the list, so all three are left out and nothing
    // changes.
    QTest::newRow("doubles: one track many times, there already")
        << true << Entries{"a", "b"} << Entries{"a", "a", "a"} << 2 << Entries{"a", "b"} << 0 << 0 << 3;
    // Above its old place the first of a path is the new one: the old entry moves, nothing is gained.
    QTest::newRow("doubles: above an entry already there")
        << true << Entries{"a", "b", "c"} << Entries{"d", "c"} << 0 << Entries{"d", "c", "a", "b"} << 1 << 1 << 0;
    // Dropped at the end (row 3), the new "a" comes after the existing one and is left out, while
    // "d" is added.
    QTest::newRow("doubles: below an entry already there")
        << true << Entries{"a", "b", "c"} << Entries{"d", "a"} << 3 << Entries{"a", "b", "c", "d"} << 1 << 0 << 1;
    // Without the doubles rule both copies of "a" go in before the existing one: two added, none
    // left out.
    QTest::newRow("blanks: doubles stay") << false << Entries{"a"} << Entries{"a", "a"} << 0
                                          << Entries{"a", "a", "a"} << 2 << 0 << 0;
    // A blank line that goes moves nowhere: it is no track.
    QTest::newRow("blanks: blank lines go") << false << Entries{"", "a"} << Entries{"b", ""} << 2 << Entries{"a", "b"}
                                            << 1 << 0 << 1;
}

// Drops plain paths through insertPaths and checks both the resulting rows and the Outcome counts.
void tst_PlaylistEditing::insertCountsWhatHappened()
{
    QFETCH(bool, doubles);
    QFETCH(Entries, before);
    QFETCH(Entries, inserted);
    QFETCH(int, row);
    QFETCH(Entries, after);
    QFETCH(int, added);
    QFETCH(int, moved);
    QFETCH(int, leftOut);
    PlaylistEditing editing(doubles ? DoubleRows : BlankRows, FileText);
    fill(editing, before);
    std::vector<std::string> paths;
    // entries() maps each text to "/p/" + text, or to an empty path for a blank, which is what the
    // blank-line case drops.
    for (const PlaylistEntry& entry : entries(inserted))
        paths.push_back(entry.path);
    const PlaylistEditing::Outcome outcome = editing.insertPaths(paths, row);
    Entries shown;
    for (int i = 0; i < editing.model()->count(); ++i)
        shown << QString::fromStdString(editing.model()->at(i).path).section('/', -1);
    QCOMPARE(shown, after);
    QCOMPARE(outcome.added(), added);
    QCOMPARE(outcome.moved, moved);
    QCOMPARE(outcome.leftOut(), leftOut);
    // A change is one step, a change to nothing none.
    QCOMPARE(editing.undoStack()->count(), before == after ? 0 : 1);
}

// rowAfter is the row the moved entry ends on, the row itself when it cannot move, or -1 when the
// given row is not a valid one.
void tst_PlaylistEditing::moves_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("rowAfter");

    const Entries abc{"a", "b", "c"};
    QTest::newRow("up: middle") << abc << 1 << true << Entries{"b", "a", "c"} << 0;
    QTest::newRow("up: last") << abc << 2 << true << Entries{"a", "c", "b"} << 1;
    // The first row cannot go up: moveUp returns its own row, and no step is pushed.
    QTest::newRow("up: first stays") << abc << 0 << true << abc << 0;
    QTest::newRow("up: nothing selected") << abc << -1 << true << abc << -1;
    // Row 3 is past the end of three rows, so -1 comes back, unlike the valid first row in the
    // case above.
    QTest::newRow("up: past the end") << abc << 3 << true << abc << -1;
    QTest::newRow("up: only entry") << Entries{"a"} << 0 << true << Entries{"a"} << 0;
    // Equal names do not stop the swap; the two "a" rows share path "/p/a", and the list still
    // changes, so one step is pushed.
    QTest::newRow("up: equal neighbour") << Entries{"a", "a", "b"} << 2 << true << Entries{"a", "b", "a"} << 1;
    QTest::newRow("down: first") << abc << 0 << false << Entries{"b", "a", "c"} << 1;
    QTest::newRow("down: middle") << abc << 1 << false << Entries{"a", "c", "b"} << 2;
    QTest::newRow("down: last stays") << abc << 2 << false << abc << 2;
    QTest::newRow("down: nothing selected") << abc << -1 << false << abc << -1;
    QTest::newRow("down: only entry") << Entries{"a"} << 0 << false << Entries{"a"} << 0;
    // A blank row moves like any other, and its empty path travels with it.
    QTest::newRow("down: blank entry") << Entries{"", "b"} << 0 << false << Entries{"b", ""} << 1;
}

void tst_PlaylistEditing::moves()
{
    QFETCH(Entries, before);
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(Entries, after);
    QFETCH(int, rowAfter);
    // A null tidy rule means no tidying, so lists with doubles or blanks stay exactly as loaded.
    PlaylistEditing editing(nullptr, FileText);
    fill(editing, before);
    QCOMPARE(up ? editing.moveUp(row) : editing.moveDown(row), rowAfter);
    QCOMPARE(pairedNames(*editing.model()), after);
    // A move that changed nothing pushes no step.
    QCOMPARE(editing.undoStack()->count(), before == after ? 0 : 1);
}

void tst_PlaylistEditing::removeAt_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<Entries>("after");
    QTest::newRow("first") << 0 << true << Entries{"b", "c"};
    QTest::newRow("middle") << 1 << true << Entries{"a", "c"};
    QTest::newRow("last") << 2 << true << Entries{"a", "b"};
    QTest::newRow("nothing selected") << -1 << false << Entries{"a", "b", "c"};
    QTest::newRow("past the end") << 3 << false << Entries{"a", "b", "c"};
}

void tst_PlaylistEditing::removeAt()
{
    QFETCH(int, row);
    QFETCH(bool, removed);
    QFETCH(Entries, after);
    PlaylistEditing editing(nullptr, FileText);
    fill(editing, {"a", "b", "c"});
    // Counts rowsRemoved emissions: one for a valid row, none when the row is -1 or past the end.
    QSignalSpy removals(editing.model(), &QAbstractItemModel::rowsRemoved);
    editing.remove(row);
    QCOMPARE(pairedNames(*editing.model()), after);
    QCOMPARE(removals.size(), removed ? 1 : 0);
}

void tst_PlaylistEditing::clearDoubles_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    // The first copy of each path stays where it was, and every later copy goes.
    QTest::newRow("later copies go, order kept") << Entries{"a", "b", "a", "c", "b", "a"} << Entries{"a", "b", "c"};
    // Paths are compared exactly, so names that differ only in letter case all stay.
    QTest::newRow("letter case differs") << Entries{"Song.mp3", "song.mp3", "SONG.MP3"}
                                         << Entries{"Song.mp3", "song.mp3", "SONG.MP3"};
    QTest::newRow("trailing space differs") << Entries{"a", "a "} << Entries{"a", "a "};
    QTest::newRow("adjacent copies at the end") << Entries{"y", "x", "x", "x"} << Entries{"y", "x"};
    // Two blank rows share the empty path; the later one goes as a double, and the first stays.
    QTest::newRow("empty entries") << Entries{"", "z", ""} << Entries{"", "z"};
    QTest::newRow("no entries") << Entries{} << Entries{};
}

void tst_PlaylistEditing::clearDoubles()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    PlaylistEditing editing(DoubleRows, FileText);
    fill(editing, before);
    // tidy returns the number of rows removed, e.g. 6 - 3 = 3 in the first row.
    QCOMPARE(editing.tidy(), int(before.size() - after.size()));
    QCOMPARE(pairedNames(*editing.model()), after);
}

void tst_PlaylistEditing::clearDoublesOnLargeList()
{
    // Every other entry repeats an earlier one: the survivors are the first 100,000 texts.
    Entries before;
    Entries expected;
    // Each pass adds text i and then text i/2, which was already added at or before pass i; e.g.
    // pass 3 adds "3.mp3" and then "1.mp3", first added in pass 1. That gives 200,000 rows with
    // 100,000 repeats.
    for (int i = 0; i < 100000; ++i) {
        const QString text = QStringLiteral("%1.mp3").arg(i);
        expected << text;
        before << text << QStringLiteral("%1.mp3").arg(i / 2);
    }
    PlaylistEditing editing(DoubleRows, FileText);
    fill(editing, before);
    // Exactly the second text of each pass is a repeat, so exactly 100,000 rows go.
    QCOMPARE(editing.tidy(), 100000);
    QCOMPARE(pairedNames(*editing.model()), expected);
}

void tst_PlaylistEditing::sameNameFromTwoFolders()
{
    // Same name from two folders stays twice; the same full path again goes.
    PlaylistEditing editing(DoubleRows, FileText);
    const PlaylistModel& model = *editing.model();
    // Two rows share the name x.mp3 but differ in path, so both stay.
    editing.append({{"x.mp3", "/a/x.mp3"}, {"x.mp3", "/b/x.mp3"}, {"y.mp3", "/a/y.mp3"}});
    // Both x.mp3 paths are already in the list and are left out; only /c/z.mp3 is new.
    editing.append({{"x.mp3", "/a/x.mp3"}, {"x.mp3", "/b/x.mp3"}, {"z.mp3", "/c/z.mp3"}});
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/x.mp3", "/b/x.mp3", "/a/y.mp3", "/c/z.mp3"}));
    // The display role gives the name, and PathTextRole gives the full path of the same row.
    QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("x.mp3"));
    QCOMPARE(model.data(model.index(1), PlaylistModel::PathTextRole).toString(), QStringLiteral("/b/x.mp3"));
    // Moving the second x.mp3 down takes its own path along.
    QCOMPARE(editing.moveDown(1), 2);
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/x.mp3", "/a/y.mp3", "/b/x.mp3", "/c/z.mp3"}));
    // Row 1 now holds /a/y.mp3; moving it up returns 0 and leaves both x.mp3 rows together.
    QCOMPARE(editing.moveUp(1), 0);
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/y.mp3", "/a/x.mp3", "/b/x.mp3", "/c/z.mp3"}));
    // Removing row 2 takes /b/x.mp3, the row's own path, and not the first x.mp3.
    editing.remove(2);
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/y.mp3", "/a/x.mp3", "/c/z.mp3"}));
}

void tst_PlaylistEditing::clearBlanks_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    QTest::newRow("blanks first, middle, last, consecutive")
        << Entries{"", "a", "", "", "b", ""} << Entries{"a", "b"};
    // Only rows with empty text count as blank; rows of spaces stay.
    QTest::newRow("spaces are not blank") << Entries{" ", "a", "  "} << Entries{" ", "a", "  "};
    QTest::newRow("only blanks") << Entries{"", "", ""} << Entries{};
    QTest::newRow("none") << Entries{"a", "b"} << Entries{"a", "b"};
}

void tst_PlaylistEditing::clearBlanks()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    PlaylistEditing editing(BlankRows, FileText);
    fill(editing, before);
    QCOMPARE(editing.tidy(), int(before.size() - after.size()));
    QCOMPARE(pairedNames(*editing.model()), after);
}

void tst_PlaylistEditing::randomSequenceMatchesReference()
{
    // Any sequence of changes leaves the main window's list equal to a plain list of (name, path)
    // pairs that never holds a path twice, undoing goes back through every state, and the model
    // keeps Qt's rules throughout.
    using Pair = std::pair<QString, std::string>;
    // Keeps the first pair for each path and drops later ones, mirroring the DoubleRows tidy so
    // the reference can be checked after every step.
    const auto withoutLaterDoubles = [](const std::vector<Pair>& all) {
        std::vector<Pair> kept;
        for (const Pair& entry : all) {
            if (std::none_of(kept.begin(), kept.end(), [&](const Pair& k) { return k.second == entry.second; }))
                kept.push_back(entry);
        }
        return kept;
    };
    // A fixed seed makes every run produce the same sequence of steps, so a failure repeats.
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20; ++round) {
        PlaylistEditing editing(DoubleRows, FileText);
        PlaylistModel& model = *editing.model();
        QUndoStack& stack = *editing.undoStack();
        // Checks that the model's signals and row counts obey Qt's item-model rules during every
        // step and every undo; failures are reported as QtTest failures.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<Pair> reference;
        // Maps each undo-stack index to the list expected at that index; index 0 is the empty
        // list. A step that pushes nothing writes the same list under the same index.
        std::map<int, std::vector<Pair>> states{{0, {}}};
        for (int step = 0; step < 300; ++step) {
            const int count = static_cast<int>(reference.size());
            // bounded(-1, count + 1) yields -1 through count, so both invalid ends, -1 and one
            // past the last row, are exercised.
            const int row = count == 0 ? -1 : random.bounded(-1, count + 1);
            // Equal names from two folders, and repeats of earlier paths.
            const QString name = QStringLiteral("t%1.mp3").arg(random.bounded(4));
            const std::string path = (random.bounded(2) ? "/a/" : "/b/") + name.toStdString();
            switch (random.bounded(7)) {
            case 0:
                editing.append({{name, path}});
                reference.emplace_back(name, path);
                break;
            case 1:
                editing.remove(row);
                // The reference changes only for a valid row, matching remove ignoring invalid
                // ones.
                if (row >= 0 && row < count)
                    reference.erase(reference.begin() + row);
                break;
            case 2:
                editing.moveUp(row);
                if (row > 0 && row < count)
                    std::swap(reference[std::size_t(row)], reference[std::size_t(row - 1)]);
                break;
            case 3:
                editing.moveDown(row);
                if (row >= 0 && row + 1 < count)
                    std::swap(reference[std::size_t(row)], reference[std::size_t(row + 1)]);
                break;
            case 4: {
                // Dropped before a row: the entry already there further down goes instead.
                const int before = random.bounded(count + 1);
                editing.insertPaths({path}, before);
                reference.insert(reference.begin() + before, Pair(name, path));
                break;
            }
            case 5: {
                // A drag's move to any place, as the view asks for it.
                const int before = count == 0 ? 0 : random.bounded(count + 1);
                // moveRow returns false for an invalid row, and the reference is then left alone.
                if (model.moveRow({}, row, {}, before)) {
                    const Pair moved = reference[std::size_t(row)];
                    reference.erase(reference.begin() + row);
                    // The destination counts rows before the move, so a move downwards lands one
                    // lower; e.g. row 0 before 3 in four rows ends at index 2. When before equals
                    // row or row + 1, the list stays the same.
                    reference.insert(reference.begin() + (before > row ? before - 1 : before), moved);
                }
                break;
            }
            default:
                // Only value 6 reaches here, and only one time in ten, so clearing is rare and
                // lists have time to grow.
                if (random.bounded(10) == 0) {
                    editing.clear();
                    reference.clear();
                }
                break;
            }
            reference = withoutLaterDoubles(reference);
            QVERIFY(sameAs(model, reference));
            // Recorded after the step, under the index the step left the stack at.
            states[stack.index()] = reference;
        }
        // Setting the index one lower each time undoes a single step, so every recorded state down
        // to the empty list is checked in turn.
        for (int index = stack.index(); index >= 0; --index) {
            stack.setIndex(index);
            QVERIFY(sameAs(model, states[index]));
        }
        // Redoes every step, which must give back the final list.
        stack.setIndex(stack.count());
        QVERIFY(sameAs(model, reference));
    }
}

// Unlike moveRow, "to" here is the final index of the moved row: "first to last" with 3 puts "a"
// at index 3. result is that final row, or -1 when either index is invalid.
void tst_PlaylistEditing::moveAnywhere_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("result");
    QTest::newRow("first to last") << 0 << 3 << Entries{"b", "c", "d", "a"} << 3;
    QTest::newRow("last to first") << 3 << 0 << Entries{"d", "a", "b", "c"} << 0;
    QTest::newRow("middle down one") << 1 << 2 << Entries{"a", "c", "b", "d"} << 2;
    // A move onto its own place succeeds and returns the row.
    QTest::newRow("in place") << 2 << 2 << Entries{"a", "b", "c", "d"} << 2;
    QTest::newRow("past the end") << 1 << 4 << Entries{"a", "b", "c", "d"} << -1;
    QTest::newRow("no entry") << -1 << 0 << Entries{"a", "b", "c", "d"} << -1;
}

void tst_PlaylistEditing::moveAnywhere()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Entries, after);
    QFETCH(int, result);
    PlaylistEditing editing(nullptr, FileText);
    fill(editing, {"a", "b", "c", "d"});
    QCOMPARE(editing.move(from, to), result);
    QCOMPARE(pairedNames(*editing.model()), after);
}

void tst_PlaylistEditing::totalsReadWhatWasThere()
{
    // PathText is the other text mode; loadPaths builds the rows from paths alone.
    PlaylistEditing editing(DoubleRows, PathText);
    editing.loadPaths({"/p/a", "/p/b", "/p/c"});
    // What a pass holds stays as it was while the list changes; the list changes all the same.
    const std::shared_ptr<const std::vector<std::string>> held = editing.model()->sharedPaths();
    editing.remove(0);
    editing.insertPaths({"/p/d"}, 0);
    QCOMPARE(*held, (std::vector<std::string>{"/p/a", "/p/b", "/p/c"}));
    QCOMPARE(editing.model()->paths(), (std::vector<std::string>{"/p/d", "/p/b", "/p/c"}));
    // The two undos revert the insert and then the removal, giving back a list equal to the held
    // snapshot.
    editing.undoStack()->undo();
    editing.undoStack()->undo();
    QCOMPARE(editing.model()->paths(), *held);
}

void tst_PlaylistEditing::totalsFollowTheEntries()
{
    QTemporaryDir dir;
    // Writes a four-byte header and stretches the file to 4,000,000 bytes; an empty path comes
    // back if any of this fails. encodeName gives the local 8-bit form the entries store.
    const auto track = [&dir](const QString& name) {
        QFile file(dir.filePath(name));
        // 128 kbit/s, 44100 Hz MPEG-1 Layer III: 4,000,000 bytes play for 249 seconds.
        if (!file.open(QIODevice::WriteOnly) || file.write("\xFF\xFB\x90\x64", 4) != 4 || !file.resize(4000000))
            return std::string();
        return QFile::encodeName(file.fileName()).toStdString();
    };
    PlaylistEditing editing(DoubleRows, FileText);
    QSignalSpy finished(&editing, &PlaylistEditing::totalsFinished);
    // Reads the RunningTotals carried as the first argument of the latest totalsFinished signal.
    const auto lastSeconds = [&finished] { return qvariant_cast<RunningTotals>(finished.last().at(0)).seconds; };
    // Loading starts a pass; two tracks of 249 seconds each sum to 498.
    editing.load({{"a", track("a.mp3")}, {"b", track("b.mp3")}});
    QVERIFY(editing.totalsRunning());
    // QTRY_COMPARE spins the event loop until the pass reports or the timeout ends.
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
    // The short wait lets any second report arrive, so the count of 5 shows that none came.
    QTest::qWait(20);
    QCOMPARE(finished.size(), 5);
    // endTotals stops any running pass, so totalsRunning reads false at once.
    editing.endTotals();
    QVERIFY(!editing.totalsRunning());
}

void tst_PlaylistEditing::removingNothingCountsAgain()
{
    PlaylistEditing editing(BlankRows, FileText);
    editing.load(entries({"a"}));
    // Waits for the pass that load started so the next check sees a fresh one.
    QTRY_VERIFY(!editing.totalsRunning());
    // An invalid row changes nothing and pushes no step, yet it still starts a totals pass.
    editing.remove(-1);
    QVERIFY(editing.totalsRunning());
    QCOMPARE(names(*editing.model()), Entries{"a"});
    QCOMPARE(editing.undoStack()->count(), 0);
}

void tst_PlaylistEditing::saveStartsNewHistory()
{
    QTemporaryDir dir;
    const QString lists = dir.path() + '/';
    PlaylistEditing editing(BlankRows, FileText);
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
    // A successful save empties the undo stack, so earlier edits can no longer be undone.
    QCOMPARE(editing.undoStack()->count(), 0);
    QFile file(dir.filePath("Mix.m3u"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Under FileText each remaining row is written as its path followed by CRLF; only /p/b is left
    // after removing row 0.
    QCOMPARE(file.readAll(), QByteArray("/p/b\r\n"));
}

void tst_PlaylistEditing::sourceFileFollowed()
{
    QTemporaryDir dir;
    const QString lists = dir.path() + '/';
    const QString source = lists + "Mix.m3u";
    // Same as writeFile: true only if every byte was written.
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(source, "/p/a\r\n"));
    PlaylistEditing editing(BlankRows, FileText);
    editing.load(entries({"a"}));
    // Records the file the list came from; nothing has changed on disk since, so the check reads
    // false.
    editing.setSourceFile(source);
    QVERIFY(!editing.sourceChangedOnDisk());

    // Saved into another folder, its copy in the lists folder is the source file.
    QVERIFY(editing.savesOverSource(source, "Mix.m3u", lists));
    QVERIFY(editing.savesOverSource(dir.filePath("elsewhere/Mix.m3u"), "Mix.m3u", lists));
    // A different name in the lists folder is another file.
    QVERIFY(!editing.savesOverSource(dir.filePath("Other.m3u"), "Other.m3u", lists));

    QVERIFY(write(source, "/p/a\r\n/p/b\r\n"));
    // Rewriting the file with other content from outside makes it read as changed.
    QVERIFY(editing.sourceChangedOnDisk());
    // Its own save over the file is no change from elsewhere.
    QVERIFY(editing.save(source, "Mix.m3u", lists).ok());
    // A save made through editing resets the record, so the file it wrote does not count as
    // changed from elsewhere.
    QVERIFY(!editing.sourceChangedOnDisk());
    // A file that has gone is not a newer one.
    QVERIFY(QFile::remove(source));
    QVERIFY(!editing.sourceChangedOnDisk());
}


// An empty message means no takenIn signal is expected; otherwise the signal's text must begin
// with the message.
void tst_PlaylistEditing::dropTakenIn_data()
{
    QTest::addColumn<bool>("doubles");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("row");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<QString>("message");
    const QString none;
    // Row -1 appends the drop at the end of the list.
    QTest::newRow("new tracks") << true << QStringList{"b.mp3"} << -1 << Entries{"a.mp3", "b.mp3"} << none;
    QTest::newRow("tracks there already") << true << QStringList{"a.mp3"} << -1 << Entries{"a.mp3"}
                                          << "Nothing was added: every dropped track is in the playlist already.";
    QTest::newRow("a folder without tracks") << true << QStringList{"Empty"} << -1 << Entries{"a.mp3"}
                                             << "Nothing was added: the drop holds no MP3 files.";
    // Sub-folders are walked, but the hidden folder and the .txt file give no rows.
    QTest::newRow("a folder and its sub-folders, hidden ones left out")
        << true << QStringList{"Album"} << -1 << Entries{"a.mp3", "Album/c.mp3", "Album/Disc/d.mp3"} << none;
    // Album/Disc lies inside Album, so its track is counted once; row 0 puts both tracks before
    // "a.mp3".
    QTest::newRow("a folder and one inside it, counted once") << true << QStringList{"Album", "Album/Disc"} << 0
                                                      << Entries{"Album/c.mp3", "Album/Disc/d.mp3", "a.mp3"} << none;
    // The playlist names a.mp3 3000 times; all 3000 are left out as already present.
    QTest::newRow("one track there already, named many times")
        << true << QStringList{"many-a.m3u"} << -1 << Entries{"a.mp3"}
        << "Tracks added: 0.\nLeft out as already in the playlist: 3000.\nTracks named in many-a.m3u: 3000.";
    // One copy of b.mp3 is added and the other 2999 are left out.
    QTest::newRow("one new track, named many times")
        << true << QStringList{"many-b.m3u"} << -1 << Entries{"a.mp3", "b.mp3"}
        << "Tracks added: 1.\nLeft out as already in the playlist: 2999.\nTracks named in many-b.m3u: 3000.";
    // b.mp3 and gone.mp3 are new (2 added); a.mp3 was below the drop line and moves up to it (1
    // moved). gone.mp3 is missing but still becomes a row, and the web address is skipped with its
    // reason.
    QTest::newRow("a playlist above a track it names")
        << true << QStringList{"mix.m3u8"} << 0 << Entries{"b.mp3", "a.mp3", "gone.mp3"}
        << "Tracks added: 2.\nMoved to the drop line from their old place: 1.\nTracks named in mix.m3u8: 3.\n"
           "Not found, shown greyed: 1.\nSkipped: 1.\n    http://h/x.mp3 (a web address)";
    // BlankRows keeps doubles: the three tracks from mix.m3u8 and the dropped a.mp3 are all added
    // after the existing a.mp3, giving four added.
    QTest::newRow("the editor keeps doubles") << false << QStringList{"mix.m3u8", "a.mp3"} << -1
                                              << Entries{"a.mp3", "b.mp3", "a.mp3", "gone.mp3", "a.mp3"}
                                              << "Tracks added: 4.\nTracks named in mix.m3u8: 3.\n"
                                                 "Not found, shown greyed: 1.\nSkipped: 1.\n"
                                                 "    http://h/x.mp3 (a web address)";
    // The message goes on with a reason after this text, which is why only its start is compared.
    QTest::newRow("a file that is no playlist") << true << QStringList{"bad.m3u"} << -1 << Entries{"a.mp3"}
                                                << "The playlist bad.m3u cannot be taken in: ";
}

void tst_PlaylistEditing::dropTakenIn()
{
    QFETCH(bool, doubles);
    QFETCH(QStringList, dropped);
    QFETCH(int, row);
    QFETCH(Entries, after);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Empty/Nothing gives a folder tree that holds no tracks at all.
    for (const char* folder : {"Album/Disc", "Album/.hidden", "Empty/Nothing"})
        QVERIFY(QDir(dir.path()).mkpath(folder));
    // The same four bytes go into every track file; x.txt and the file under .hidden are there to
    // be skipped.
    for (const char* name : {"a.mp3", "b.mp3", "Album/c.mp3", "Album/Disc/d.mp3", "Album/.hidden/h.mp3", "Album/x.txt"})
        QVERIFY(writeFile(dir.filePath(name), "\xFF\xFB\x90\x64"));
    QVERIFY(writeFile(dir.filePath("many-a.m3u"), QByteArray("a.mp3\n").repeated(3000)));
    QVERIFY(writeFile(dir.filePath("many-b.m3u"), QByteArray("b.mp3\r\n").repeated(3000)));
    QVERIFY(writeFile(dir.filePath("mix.m3u8"), "#EXTM3U\nb.mp3\na.mp3\nhttp://h/x.mp3\ngone.mp3\n"));
    // Two bytes that the playlist reader rejects, as the bad.m3u row expects.
    QVERIFY(writeFile(dir.filePath("bad.m3u"), QByteArray("\x00\x01", 2)));
    const auto path = [&dir](const QString& name) { return QFile::encodeName(dir.filePath(name)).toStdString(); };
    PlaylistEditing editing(doubles ? DoubleRows : BlankRows, FileText);
    // EntryForPath builds the row for the existing a.mp3 from its path alone, so its path is a
    // real file in the temporary dir.
    editing.load({EntryForPath(path("a.mp3"))});
    PlaylistModel* model = editing.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy taken(&editing, &PlaylistEditing::takenIn);
    QSignalSpy ended(&editing, &PlaylistEditing::takingInEnded);

    QMimeData data;
    QList<QUrl> urls;
    for (const QString& name : dropped)
        urls << QUrl::fromLocalFile(dir.filePath(name));
    data.setUrls(urls);
    QVERIFY(model->canDropMimeData(&data, Qt::CopyAction, row, 0, {}));
    QVERIFY(model->dropMimeData(&data, Qt::CopyAction, row, 0, {}));
    // Drops are read by a worker; this waits until the result has been applied or dropped.
    QTRY_VERIFY(!editing.takingIn());
    Entries shown;
    for (int i = 0; i < model->count(); ++i)
        shown << QDir(dir.path()).relativeFilePath(QFile::decodeName(QByteArray::fromStdString(model->at(i).path)));
    QCOMPARE(shown, after);
    if (message.isEmpty()) {
        QCOMPARE(taken.size(), 0);
    } else {
        QCOMPARE(taken.size(), 1);
        const QString said = taken.first().first().toString();
        QVERIFY2(said.startsWith(message), qPrintable(said));
    }
    // All of a drop is one step, and a drop that changed nothing is none.
    QCOMPARE(editing.undoStack()->count(), shown == Entries{"a.mp3"} ? 0 : 1);
}

void tst_PlaylistEditing::droppedPlaylistReadAwayFromTheWindow()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.mp3"), "\xFF\xFB\x90\x64"));
    QVERIFY(writeFile(dir.filePath("b.mp3"), "\xFF\xFB\x90\x64"));
    QVERIFY(writeFile(dir.filePath("mix.m3u8"), "a.mp3\nb.mp3\n"));
    QVERIFY(writeFile(dir.filePath("other.m3u"), "b.mp3\n"));
    // Builds a fresh QMimeData for each drop, owned by the returned unique_ptr.
    const auto drop = [&dir](const QString& name) {
        auto data = std::make_unique<QMimeData>();
        data->setUrls({QUrl::fromLocalFile(dir.filePath(name))});
        return data;
    };
    PlaylistEditing editing(DoubleRows, FileText);
    editing.load(entries({"b"}));
    PlaylistModel* model = editing.model();
    QSignalSpy started(&editing, &PlaylistEditing::takingInStarted);
    QSignalSpy taken(&editing, &PlaylistEditing::takenIn);

    // Accepted unread; the entries come once the worker has read the file, as one step.
    const auto mix = drop("mix.m3u8");
    QVERIFY(model->canDropMimeData(mix.get(), Qt::CopyAction, -1, 0, {}));
    // The drop is accepted before the file is read: the list is unchanged and takingInStarted has
    // fired once.
    QVERIFY(model->dropMimeData(mix.get(), Qt::CopyAction, -1, 0, {}));
    QVERIFY(editing.takingIn());
    QCOMPARE(started.size(), 1);
    QCOMPARE(names(*model), Entries{"b"});
    // Meanwhile another playlist waits for its turn; tracks go in at once.
    QVERIFY(!model->canDropMimeData(drop("other.m3u").get(), Qt::CopyAction, -1, 0, {}));
    // Plain track files are inserted at once, as their own step, while the playlist is still being
    // read.
    QVERIFY(model->dropMimeData(drop("a.mp3").get(), Qt::CopyAction, -1, 0, {}));
    QCOMPARE(names(*model), (Entries{"b", "a.mp3"}));
    QTRY_COMPARE(taken.size(), 1);
    // The playlist's a.mp3 is already in the list and is left out; b.mp3 is new, since "b" has the
    // path /p/b. The late result makes the second step.
    QCOMPARE(names(*model), (Entries{"b", "a.mp3", "b.mp3"}));
    QCOMPARE(editing.undoStack()->count(), 2);
    // Once the read has ended, another playlist is accepted again.
    QVERIFY(model->canDropMimeData(drop("other.m3u").get(), Qt::CopyAction, -1, 0, {}));

    // A list loaded meanwhile takes nothing of a drop on the list before it.
    QVERIFY(model->dropMimeData(drop("mix.m3u8").get(), Qt::CopyAction, 0, 0, {}));
    // Loading a new list ends the pending read; its result is discarded, so no takenIn follows and
    // the loaded list stays as it is.
    editing.load(entries({"c"}));
    QVERIFY(!editing.takingIn());
    QTest::qWait(100);
    QCOMPARE(taken.size(), 1);
    QCOMPARE(names(*model), Entries{"c"});
}

void tst_PlaylistEditing::takingInCancelled()
{
    QTemporaryDir dir;
    // 50 folders of 20 empty .mp3 files give 1000 files under Box.
    for (int folder = 0; folder < 50; ++folder) {
        const QString sub = QStringLiteral("Box/%1").arg(folder);
        QVERIFY(QDir(dir.path()).mkpath(sub));
        for (int track = 0; track < 20; ++track)
            QVERIFY(writeFile(dir.filePath(QStringLiteral("%1/%2.mp3").arg(sub).arg(track)), {}));
    }
    PlaylistEditing editing(DoubleRows, FileText);
    editing.load(entries({"a"}));
    QSignalSpy taken(&editing, &PlaylistEditing::takenIn);
    QSignalSpy ended(&editing, &PlaylistEditing::takingInEnded);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir.filePath("Box"))});
    QVERIFY(editing.model()->dropMimeData(&data, Qt::CopyAction, -1, 0, {}));
    QVERIFY(editing.takingIn());

    // Cancel returns at once; the worker's result, whenever it comes, is dropped.
    editing.cancelTakingIn();
    QVERIFY(!editing.takingIn());
    QCOMPARE(ended.size(), 1);
    // Gives the worker time to finish; whatever it produced must not reach the list, the signals
    // or the undo stack.
    QTest::qWait(200);
    QCOMPARE(taken.size(), 0);
    QCOMPARE(names(*editing.model()), Entries{"a"});
    QCOMPARE(editing.undoStack()->count(), 0);

    // The same drop again, left to run, comes in whole.
    QVERIFY(editing.model()->dropMimeData(&data, Qt::CopyAction, -1, 0, {}));
    QTRY_COMPARE(ended.size(), 2);
    // The empty files still count as tracks: 1 loaded row plus 50 × 20 from the drop.
    QCOMPARE(editing.model()->count(), 1 + 50 * 20);
}

// Builds a QCoreApplication without a GUI; its event loop is what delivers the worker results and
// totals signals that QTRY waits for.
QTEST_GUILESS_MAIN(tst_PlaylistEditing)
#include "tst_playlistediting.moc"
