/*
 * Lists a folder on a worker thread and feeds its names into the model one slice per turn of the
 * event loop. setFolder bumps the generation and starts the listing. takeListing runs when the
 * watcher's future finishes: it resets the model to the new names with every tick off, then
 * addSlice inserts rows and rearms a zero-interval timer until all are in, when it emits listed().
 * m_names holds the whole listing while m_rows counts how many of its names are rows, so count,
 * data, files and the ticks stay within the rows inserted so far.
 */
#include "tracklistmodel.h"

#include "playlistmimedata.h"
#include "nativepath.h"

#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <utility>

TrackListModel::TrackListModel(QObject* parent)
    : QAbstractListModel(parent), m_names(std::make_shared<const std::vector<std::string>>())
{
    // The watcher emits on its own thread, so takeListing runs on the event loop and never on the
    // worker.
    connect(&m_listing, &QFutureWatcherBase::finished, this, &TrackListModel::takeListing);
    // Interval zero fires on the next turn of the loop, so one slice goes in per turn and the
    // window can repaint between slices.
    m_feed.setInterval(0);
    connect(&m_feed, &QTimer::timeout, this, &TrackListModel::addSlice);
}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has children, and only rows inserted so far count.
    return parent.isValid() ? 0 : count();
}

QVariant TrackListModel::data(const QModelIndex& index, int role) const
{
    // Guards against indexes past the inserted rows, such as one held from before a reset.
    if (!index.isValid() || index.row() >= count())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return DisplayPath((*m_names)[row]);
    if (role == Qt::CheckStateRole)
        return m_checked[row] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool TrackListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= count() || role != Qt::CheckStateRole)
        return false;
    // Any value other than Qt::Checked, PartiallyChecked included, clears the tick.
    const bool on = value.toInt() == Qt::Checked;
    const auto row = static_cast<std::size_t>(index.row());
    // Only a real change is reported, so ticking a ticked row sends no dataChanged; the call still
    // returns true because the role was handled.
    if (m_checked[row] != on) {
        m_checked[row] = on;
        emit dataChanged(index, index, {Qt::CheckStateRole});
    }
    return true;
}

Qt::ItemFlags TrackListModel::flags(const QModelIndex& index) const
{
    // Only entries have a tick; Qt's item-model rules want no flags beyond drops on the list itself.
    return index.isValid() ? QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable | Qt::ItemIsDragEnabled
                           : QAbstractListModel::flags(index);
}

Qt::DropActions TrackListModel::supportedDragActions() const
{
    // Dragging out only copies, so a drag never takes an entry away from this list.
    return Qt::CopyAction;
}

QMimeData* TrackListModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<std::string> dragged;
    // The first pressed index picks the rule. For example, with rows 2 and 5 ticked, pressing row
    // 2 drags both 2 and 5, while pressing row 3 drags row 3 alone.
    const bool ticked = !indexes.isEmpty() && isChecked(indexes.first().row());
    // Walking the rows in order keeps the dragged paths in list order, whatever order the indexes
    // came in.
    for (int row = 0; row < count(); ++row) {
        const bool pressed = std::any_of(indexes.begin(), indexes.end(), [row](const QModelIndex& i) { return i.row() == row; });
        if (ticked ? isChecked(row) : pressed)
            dragged.push_back(path(row));
    }
    // Returns nullptr when no row qualifies.
    return dragged.empty() ? nullptr : new TrackPathsMimeData(std::move(dragged));
}

void TrackListModel::setFolder(std::string folder)
{
    // Stays pending until the last slice of this listing is in, not just while the worker lists.
    m_pending = true;
    // A slice already under way compares against this after endInsertRows and stops if it changed.
    ++m_generation;
    // The old listing stops feeding; the rows already in stay until the new listing resets the
    // model.
    m_feed.stop();
    // Setting a new future leaves the one before unheard.
    m_listing.setFuture(QtConcurrent::run([folder = std::move(folder)] {
        Listing listing;
        listing.folder = folder;
        if (!folder.empty())
            listing.names = ListFolderFiles(folder, &listing.ok);
        return listing;
    }));
}

void TrackListModel::takeListing()
{
    // Taken, not copied: a copy of 100,000 names is a stall of its own.
    Listing listing = m_listing.future().takeResult();
    // m_rows is set to 0 inside the reset, so the view sees an empty list until addSlice inserts
    // rows.
    beginResetModel();
    m_folder = std::move(listing.folder);
    std::shared_ptr<const std::vector<std::string>> old =
        std::exchange(m_names, std::make_shared<const std::vector<std::string>>(std::move(listing.names)));
    m_rows = 0;
    // Ticks are sized to the whole listing, not to the rows, so setAllChecked reaches rows still
    // to come.
    m_checked.assign(m_names->size(), false);
    m_listedOk = listing.ok;
    endResetModel();
    // Freeing a long list's names takes a while of its own; a worker does it.
    if (old->size() > static_cast<std::size_t>(kSlice))
        QThreadPool::globalInstance()->start([old = std::move(old)] {});
    // The first slice goes in within the same turn as the reset.
    addSlice();
}

void TrackListModel::addSlice()
{
    // For example, 40,000 names arrive as 256 rows, then 32,768, then the last 6,976, over three
    // turns.
    const std::size_t slice = m_rows == 0 ? kFirstSlice : kSlice;
    const std::size_t end = std::min(m_names->size(), m_rows + slice);
    if (end > m_rows) {
        beginInsertRows({}, static_cast<int>(m_rows), static_cast<int>(end - 1));
        m_rows = end;
        // Read before endInsertRows, so a setFolder made by a receiver shows up as a mismatch
        // afterwards.
        const unsigned generation = m_generation;
        endInsertRows();
        // A view that was told of the rows may have asked for another folder.
        if (generation != m_generation)
            return;
    }
    // Names are left, so the feed is armed for the next turn.
    if (m_rows < m_names->size()) {
        m_feed.start();
        return;
    }
    // All rows are in, or the listing was empty: the feed stops and listed() reports the listing's
    // ok flag once.
    m_feed.stop();
    m_pending = false;
    emit listed(m_listedOk);
}

std::string TrackListModel::path(int row) const
{
    return JoinNativePath(m_folder, name(row));
}

ReadAheadFiles TrackListModel::files() const
{
    // When every name is already a row, the names are shared and not copied.
    ReadAheadFiles files{JoinNativePath(m_folder, std::string()), m_names};
    // Rows still arriving are not the model's yet.
    if (m_rows < m_names->size())
        files.names = std::make_shared<const std::vector<std::string>>(m_names->begin(),
                                                                        m_names->begin() + static_cast<std::ptrdiff_t>(m_rows));
    return files;
}

bool TrackListModel::isChecked(int row) const
{
    // Rows out of range, negative ones included, read as unticked.
    return row >= 0 && row < count() && m_checked[static_cast<std::size_t>(row)];
}

void TrackListModel::setAllChecked(bool on)
{
    // Every tick of the listing is set, but only the inserted rows are reported as changed.
    m_checked.assign(m_checked.size(), on);
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}
