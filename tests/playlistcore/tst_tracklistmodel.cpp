/*
 * Checks TrackListModel, which lists the track files of a folder into rows in slices rather than
 * all at once. setFolder resets the model and starts listing. Rows then arrive through
 * rowsInserted, kFirstSlice rows first and kSlice rows per later turn, until listed is emitted and
 * isListing turns false. The tests react to rowsInserted the way a view would. They check what the
 * model holds at the first slice, that ticking all reaches rows still to come, and that a
 * setFolder issued mid-listing replaces the listing under way.
 */
#include "tracklistmodel.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

namespace {

// Empty files are enough: the model lists names, it reads nothing.
bool MakeTracks(const QString& folder, int count)
{
    for (int i = 0; i < count; ++i) {
        // Each name is its index zero-padded to five digits, so 00000.mp3, 00001.mp3 and so on
        // sort in number order. Opening for writing creates the file empty, and it closes when it
        // leaves scope.
        QFile file(QStringLiteral("%1/%2.mp3").arg(folder).arg(i, 5, 10, QChar('0')));
        if (!file.open(QIODevice::WriteOnly))
            return false;
    }
    return true;
}

// Folders and paths are passed as the local 8-bit bytes from QFile::encodeName, the same form that
// folder() and path() return.
std::string Bytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace

class TestTrackListModel final : public QObject {
    Q_OBJECT
private slots:
    void rowsArriveInSlices();
    void tickAllReachesRowsStillArriving();
    void newerFolderReplacesOneStillArriving();
};

void TestTrackListModel::rowsArriveInSlices()
{
    QTemporaryDir dir;
    // This makes three insertions: the first slice, one full slice, and a short last slice of 10.
    const int total = TrackListModel::kFirstSlice + TrackListModel::kSlice + 10;
    QVERIFY(MakeTracks(dir.path(), total));
    TrackListModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy listed(&model, &TrackListModel::listed);
    // What a view sees when the first slice is in.
    int firstCount = -1;
    bool listingAtFirst = false;
    qsizetype resetsAtFirst = -1;
    std::size_t filesAtFirst = 0;
    // Runs on every rowsInserted but records only the first, because firstCount stays -1 until
    // then.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
        if (firstCount >= 0)
            return;
        firstCount = model.count();
        listingAtFirst = model.isListing();
        resetsAtFirst = reset.size();
        // The size of names at the first slice shows that a pass started then sees only the rows
        // already inserted.
        filesAtFirst = model.files().names->size();
    });
    model.setFolder(Bytes(dir.path()));
    QVERIFY(model.isListing());
    QVERIFY(listed.wait(10000));
    // The model empties once, then grows a slice per turn; the list is not done until the last.
    QCOMPARE(resetsAtFirst, 1);
    QCOMPARE(firstCount, TrackListModel::kFirstSlice);
    QVERIFY(listingAtFirst);
    QCOMPARE(reset.size(), 1);
    QCOMPARE(listed.first().first().toBool(), true);
    QVERIFY(!model.isListing());
    QCOMPARE(model.count(), total);
    // rowsInserted reports first and last rows inclusive. For example, if kFirstSlice were 100 and
    // kSlice 200, the ranges would be 0-99, 100-299 and 300-309.
    const QList<QPair<int, int>> expected = {{0, TrackListModel::kFirstSlice - 1},
                                             {TrackListModel::kFirstSlice, TrackListModel::kFirstSlice + TrackListModel::kSlice - 1},
                                             {TrackListModel::kFirstSlice + TrackListModel::kSlice, total - 1}};
    QCOMPARE(inserted.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QCOMPARE(inserted.at(i).at(1).toInt(), expected.at(i).first);
        QCOMPARE(inserted.at(i).at(2).toInt(), expected.at(i).second);
    }
    // Sorted order survives the slicing.
    QCOMPARE(model.name(0), std::string("00000.mp3"));
    // The last row's name is built with the same zero padding as MakeTracks, since total - 1 is
    // the highest index written.
    QCOMPARE(model.name(total - 1), QStringLiteral("%1.mp3").arg(total - 1, 5, 10, QChar('0')).toStdString());
    // Checks the display text a view would show, at the first row of the second slice.
    QCOMPARE(model.index(TrackListModel::kFirstSlice).data().toString(),
             QStringLiteral("%1.mp3").arg(TrackListModel::kFirstSlice, 5, 10, QChar('0')));
    // A pass gets the rows there are, as the folder and the model's own names.
    QCOMPARE(filesAtFirst, std::size_t(TrackListModel::kFirstSlice));
    const ReadAheadFiles files = model.files();
    QCOMPARE(files.names->size(), std::size_t(total));
    // Two calls return the same names object, so a holder shares it with the model.
    QCOMPARE(files.names.get(), model.files().names.get());
    // A full path is the prefix followed by the row's name, and it must equal path(row) at both
    // ends of the list.
    for (int row : {0, total - 1})
        QCOMPARE(files.prefix + (*files.names)[std::size_t(row)], model.path(row));
}

void TestTrackListModel::tickAllReachesRowsStillArriving()
{
    QTemporaryDir dir;
    const int total = TrackListModel::kFirstSlice + 5;
    QVERIFY(MakeTracks(dir.path(), total));
    TrackListModel model;
    QSignalSpy listed(&model, &TrackListModel::listed);
    // Ticking all at the first slice, while later rows are still to come, must also tick those
    // rows when they arrive.
    const auto once = connect(&model, &QAbstractItemModel::rowsInserted, this, [&] { model.setAllChecked(true); });
    model.setFolder(Bytes(dir.path()));
    QVERIFY(listed.wait(10000));
    // Disconnecting keeps the handler from ticking the second listing, so that listing shows its
    // own fresh state.
    disconnect(once);
    QVERIFY(model.isChecked(0));
    QVERIFY(model.isChecked(total - 1));
    // A new listing starts unticked.
    model.setFolder(Bytes(dir.path()));
    QVERIFY(listed.wait(10000));
    QVERIFY(!model.isChecked(0));
    QVERIFY(!model.isChecked(total - 1));
}

void TestTrackListModel::newerFolderReplacesOneStillArriving()
{
    QTemporaryDir big;
    QTemporaryDir small;
    QVERIFY(MakeTracks(big.path(), TrackListModel::kFirstSlice + 20));
    QVERIFY(MakeTracks(small.path(), 3));
    TrackListModel model;
    QSignalSpy listed(&model, &TrackListModel::listed);
    // Asked from a view told of the first slice, as a click on another folder could.
    bool asked = false;
    // std::exchange sets asked and returns its old value, so only the first rowsInserted calls
    // setFolder. The small folder's own insertions pass by.
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
        if (!std::exchange(asked, true))
            model.setFolder(Bytes(small.path()));
    });
    model.setFolder(Bytes(big.path()));
    QVERIFY(listed.wait(10000));
    // Gives the replaced listing time to emit a late listed. A count of one then shows that only
    // the small folder's listing finished.
    QTest::qWait(20);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(model.folder(), Bytes(small.path()));
    // Three rows and a path inside the small folder show that no rows of the big folder were kept.
    QCOMPARE(model.count(), 3);
    QCOMPARE(model.path(2), Bytes(small.filePath(QStringLiteral("00002.mp3"))));
}

QTEST_GUILESS_MAIN(TestTrackListModel)
#include "tst_tracklistmodel.moc"
