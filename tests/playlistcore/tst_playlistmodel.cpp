#include "playlistmodel.h"
#include "playlistundo.h"
#include "tracklistmodel.h"

#include <QAbstractItemModelTester>
#include <QUndoStack>

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>

using Entries = QStringList;

// The playlist model: every list operation at the first, a middle and the last position,
// with names and paths kept together.
class tst_PlaylistModel final : public QObject {
    Q_OBJECT

private slots:
    void moves_data();
    void moves();
    void removeAt_data();
    void removeAt();
    void clearDoubles_data();
    void clearDoubles();
    void clearDoublesOnLargeList();
    void sameNameFromTwoFolders();
    void clearBlanks_data();
    void clearBlanks();
    void bytesAreKept();
    void randomSequenceMatchesReference();
    void missingFilesMarked();
    void moveAnywhere_data();
    void moveAnywhere();
    void takenRowsGoBack_data();
    void takenRowsGoBack();
};

namespace {

// Entries whose path is "/p/" + the text and whose name is the text.
void fill(PlaylistModel& model, const Entries& texts)
{
    std::vector<PlaylistEntry> entries;
    for (const QString& text : texts)
        entries.push_back({text, text.isEmpty() ? std::string() : "/p/" + text.toStdString()});
    model.assign(std::move(entries));
}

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

Entries names(const PlaylistModel& model)
{
    Entries all;
    for (int row = 0; row < model.count(); ++row) {
        all << model.at(row).name;
        // Name and path travel together.
        const std::string expected = model.at(row).name.isEmpty() ? "" : "/p/" + model.at(row).name.toStdString();
        if (model.at(row).path != expected)
            all << QStringLiteral("<path of %1 is %2>").arg(model.at(row).name, QString::fromStdString(model.at(row).path));
    }
    return all;
}

} // namespace

void tst_PlaylistModel::moves_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("up");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("rowAfter");

    const Entries abc{"a", "b", "c"};
    QTest::newRow("up: middle") << abc << 1 << true << Entries{"b", "a", "c"} << 0;
    QTest::newRow("up: last") << abc << 2 << true << Entries{"a", "c", "b"} << 1;
    QTest::newRow("up: first stays") << abc << 0 << true << abc << 0;
    QTest::newRow("up: nothing selected") << abc << -1 << true << abc << -1;
    QTest::newRow("up: past the end") << abc << 3 << true << abc << -1;
    QTest::newRow("up: only entry") << Entries{"a"} << 0 << true << Entries{"a"} << 0;
    QTest::newRow("up: equal neighbour") << Entries{"a", "a", "b"} << 2 << true << Entries{"a", "b", "a"} << 1;
    QTest::newRow("down: first") << abc << 0 << false << Entries{"b", "a", "c"} << 1;
    QTest::newRow("down: middle") << abc << 1 << false << Entries{"a", "c", "b"} << 2;
    QTest::newRow("down: last stays") << abc << 2 << false << abc << 2;
    QTest::newRow("down: nothing selected") << abc << -1 << false << abc << -1;
    QTest::newRow("down: only entry") << Entries{"a"} << 0 << false << Entries{"a"} << 0;
    QTest::newRow("down: blank entry") << Entries{"", "b"} << 0 << false << Entries{"b", ""} << 1;
}

void tst_PlaylistModel::moves()
{
    QFETCH(Entries, before);
    QFETCH(int, row);
    QFETCH(bool, up);
    QFETCH(Entries, after);
    QFETCH(int, rowAfter);
    PlaylistModel model;
    fill(model, before);
    QCOMPARE(up ? model.moveUp(row) : model.moveDown(row), rowAfter);
    QCOMPARE(names(model), after);
}

void tst_PlaylistModel::removeAt_data()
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

void tst_PlaylistModel::removeAt()
{
    QFETCH(int, row);
    QFETCH(bool, removed);
    QFETCH(Entries, after);
    PlaylistModel model;
    fill(model, {"a", "b", "c"});
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);
    QCOMPARE(model.remove(row), removed);
    QCOMPARE(names(model), after);
    QCOMPARE(removals.size(), removed ? 1 : 0);
}

void tst_PlaylistModel::clearDoubles_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    QTest::newRow("later copies go, order kept") << Entries{"a", "b", "a", "c", "b", "a"} << Entries{"a", "b", "c"};
    QTest::newRow("letter case differs") << Entries{"Song.mp3", "song.mp3", "SONG.MP3"}
                                         << Entries{"Song.mp3", "song.mp3", "SONG.MP3"};
    QTest::newRow("trailing space differs") << Entries{"a", "a "} << Entries{"a", "a "};
    QTest::newRow("adjacent copies at the end") << Entries{"y", "x", "x", "x"} << Entries{"y", "x"};
    QTest::newRow("empty entries") << Entries{"", "z", ""} << Entries{"", "z"};
    QTest::newRow("no entries") << Entries{} << Entries{};
}

void tst_PlaylistModel::clearDoubles()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    PlaylistModel model;
    fill(model, before);
    QCOMPARE(model.ClearDoubles(), int(before.size() - after.size()));
    QCOMPARE(names(model), after);
}

void tst_PlaylistModel::clearDoublesOnLargeList()
{
    // Every other entry repeats an earlier one: the survivors are the first 100,000 texts.
    Entries before;
    Entries expected;
    for (int i = 0; i < 100000; ++i) {
        const QString text = QStringLiteral("%1.mp3").arg(i);
        expected << text;
        before << text << QStringLiteral("%1.mp3").arg(i / 2);
    }
    PlaylistModel model;
    fill(model, before);
    QCOMPARE(model.ClearDoubles(), 100000);
    QCOMPARE(names(model), expected);
}

void tst_PlaylistModel::sameNameFromTwoFolders()
{
    // Same name from two folders stays twice; the same full path again goes.
    PlaylistModel model;
    model.append({{"x.mp3", "/a/x.mp3"}, {"x.mp3", "/b/x.mp3"}, {"y.mp3", "/a/y.mp3"}});
    model.append({{"x.mp3", "/a/x.mp3"}, {"x.mp3", "/b/x.mp3"}, {"z.mp3", "/c/z.mp3"}});
    model.ClearDoubles();
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/x.mp3", "/b/x.mp3", "/a/y.mp3", "/c/z.mp3"}));
    QCOMPARE(model.data(model.index(1)).toString(), QStringLiteral("x.mp3"));
    QCOMPARE(model.data(model.index(1), PlaylistModel::PathTextRole).toString(), QStringLiteral("/b/x.mp3"));
    // Moving the second x.mp3 down takes its own path along.
    QCOMPARE(model.moveDown(1), 2);
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/x.mp3", "/a/y.mp3", "/b/x.mp3", "/c/z.mp3"}));
    QCOMPARE(model.moveUp(1), 0);
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/y.mp3", "/a/x.mp3", "/b/x.mp3", "/c/z.mp3"}));
    QVERIFY(model.remove(2));
    QCOMPARE(model.paths(), (std::vector<std::string>{"/a/y.mp3", "/a/x.mp3", "/c/z.mp3"}));
}

void tst_PlaylistModel::clearBlanks_data()
{
    QTest::addColumn<Entries>("before");
    QTest::addColumn<Entries>("after");

    QTest::newRow("blanks first, middle, last, consecutive")
        << Entries{"", "a", "", "", "b", ""} << Entries{"a", "b"};
    QTest::newRow("spaces are not blank") << Entries{" ", "a", "  "} << Entries{" ", "a", "  "};
    QTest::newRow("only blanks") << Entries{"", "", ""} << Entries{};
    QTest::newRow("none") << Entries{"a", "b"} << Entries{"a", "b"};
}

void tst_PlaylistModel::clearBlanks()
{
    QFETCH(Entries, before);
    QFETCH(Entries, after);
    PlaylistModel model;
    fill(model, before);
    QCOMPARE(model.ClearBlanks(), int(before.size() - after.size()));
    QCOMPARE(names(model), after);
}

void tst_PlaylistModel::bytesAreKept()
{
    const QByteArrayList lines{"/m/bad\xff\xfename.mp3", "", "/m/Caf\xc3\xa9.mp3"};
    PlaylistModel model;
    model.assign(EntriesForLines(lines));
    QCOMPARE(PlaylistLines(model), lines);
    QCOMPARE(model.data(model.index(0), PlaylistModel::PathRole).toByteArray(), lines.first());
    // Undecodable bytes only show as replacement characters.
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("/m/bad\uFFFD\uFFFDname.mp3"));
    QCOMPARE(model.data(model.index(2)).toString(), QStringLiteral("/m/Caf\u00e9.mp3"));
}

void tst_PlaylistModel::randomSequenceMatchesReference()
{
    // Any sequence of operations leaves the model equal to a plain list of (name, path) pairs,
    // undoing goes back through every state, and the model keeps Qt's rules throughout.
    using Pair = std::pair<QString, std::string>;
    QRandomGenerator random(20261215);
    for (int round = 0; round < 20; ++round) {
        PlaylistModel model;
        QUndoStack stack;
        model.setUndoStack(&stack);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        std::vector<Pair> reference;
        std::map<int, std::vector<Pair>> states{{0, {}}};
        for (int step = 0; step < 300; ++step) {
            const int count = static_cast<int>(reference.size());
            const int row = count == 0 ? -1 : random.bounded(-1, count + 1);
            switch (random.bounded(7)) {
            case 0: {
                // Equal names from two folders, and repeats of earlier paths.
                const int n = random.bounded(4);
                const QString name = QStringLiteral("t%1.mp3").arg(n);
                const std::string path = (random.bounded(2) ? "/a/" : "/b/") + name.toStdString();
                model.append({{name, path}});
                reference.emplace_back(name, path);
                break;
            }
            case 1:
                model.remove(row);
                if (row >= 0 && row < count)
                    reference.erase(reference.begin() + row);
                break;
            case 2:
                model.moveUp(row);
                if (row > 0 && row < count)
                    std::swap(reference[std::size_t(row)], reference[std::size_t(row - 1)]);
                break;
            case 3:
                model.moveDown(row);
                if (row >= 0 && row + 1 < count)
                    std::swap(reference[std::size_t(row)], reference[std::size_t(row + 1)]);
                break;
            case 4: {
                model.ClearDoubles();
                std::vector<Pair> kept;
                for (const Pair& entry : reference) {
                    if (std::none_of(kept.begin(), kept.end(), [&](const Pair& k) { return k.second == entry.second; }))
                        kept.push_back(entry);
                }
                reference = kept;
                break;
            }
            case 5: {
                // A drag's move to any place, as the view asks for it.
                const int before = count == 0 ? 0 : random.bounded(count + 1);
                if (model.moveRow({}, row, {}, before)) {
                    const Pair moved = reference[std::size_t(row)];
                    reference.erase(reference.begin() + row);
                    reference.insert(reference.begin() + (before > row ? before - 1 : before), moved);
                }
                break;
            }
            default:
                if (random.bounded(10) == 0) {
                    model.clear();
                    reference.clear();
                }
                break;
            }
            QVERIFY(sameAs(model, reference));
            states[stack.index()] = reference;
        }
        for (int index = stack.index(); index >= 0; --index) {
            stack.setIndex(index);
            QVERIFY(sameAs(model, states[index]));
        }
        stack.setIndex(stack.count());
        QVERIFY(sameAs(model, reference));
    }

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
            QTRY_VERIFY(!tracks.isListing());
            break;
        case 1:
            tracks.setAllChecked(random.bounded(2) == 1);
            break;
        default:
            if (tracks.count() > 0)
                tracks.setData(tracks.index(random.bounded(tracks.count())), Qt::Checked, Qt::CheckStateRole);
            break;
        }
    }
    QVERIFY(tracks.count() > 0);
}

void tst_PlaylistModel::missingFilesMarked()
{
    QTemporaryDir dir;
    const QString present = dir.filePath("present.mp3");
    const QString goes = dir.filePath("goes.mp3");
    for (const QString& path : {present, goes}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    PlaylistModel model;
    model.assign({EntryForPath(QFile::encodeName(present).toStdString()),
                  EntryForPath(QFile::encodeName(goes).toStdString()),
                  EntryForPath(QFile::encodeName(dir.filePath("never.mp3")).toStdString()),
                  EntryForPath(QFile::encodeName(dir.path()).toStdString()), EntryForPath({})});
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
    QVERIFY(!missing(1));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.recheckFiles();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 4);
    QVERIFY(missing(1));
    QCOMPARE(tip(1), "The file " + goes + " does not exist.");
    QCOMPARE(model.count(), 5);
}

void tst_PlaylistModel::moveAnywhere_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<Entries>("after");
    QTest::addColumn<int>("result");
    QTest::newRow("first to last") << 0 << 3 << Entries{"b", "c", "d", "a"} << 3;
    QTest::newRow("last to first") << 3 << 0 << Entries{"d", "a", "b", "c"} << 0;
    QTest::newRow("middle down one") << 1 << 2 << Entries{"a", "c", "b", "d"} << 2;
    QTest::newRow("in place") << 2 << 2 << Entries{"a", "b", "c", "d"} << 2;
    QTest::newRow("past the end") << 1 << 4 << Entries{"a", "b", "c", "d"} << -1;
    QTest::newRow("no entry") << -1 << 0 << Entries{"a", "b", "c", "d"} << -1;
}

void tst_PlaylistModel::moveAnywhere()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(Entries, after);
    QFETCH(int, result);
    PlaylistModel model;
    fill(model, {"a", "b", "c", "d"});
    QCOMPARE(model.move(from, to), result);
    QCOMPARE(names(model), after);
}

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

void tst_PlaylistModel::takenRowsGoBack()
{
    QFETCH(int, size);
    QFETCH(QList<int>, rows);
    Entries texts;
    for (int i = 0; i < size; ++i)
        texts << QString::number(i);
    PlaylistModel model;
    QUndoStack stack;
    model.setUndoStack(&stack);
    fill(model, texts);
    const std::vector<int> ascending(rows.begin(), rows.end());
    Entries kept = texts;
    for (auto row = ascending.rbegin(); row != ascending.rend(); ++row)
        kept.removeAt(*row);

    stack.push(new RemoveCommand(&model, "Remove", ascending));
    QCOMPARE(names(model), kept);
    stack.undo();
    QCOMPARE(names(model), texts);
    stack.redo();
    QCOMPARE(names(model), kept);
}

QTEST_GUILESS_MAIN(tst_PlaylistModel)
#include "tst_playlistmodel.moc"
