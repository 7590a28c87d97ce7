#include "tracklistmodel.h"

#include "playlistmimedata.h"
#include "nativepath.h"

#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

TrackListModel::TrackListModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(&m_listing, &QFutureWatcherBase::finished, this, &TrackListModel::takeListing);
    m_feed.setInterval(0);
    connect(&m_feed, &QTimer::timeout, this, &TrackListModel::addSlice);
}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant TrackListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (role == Qt::DisplayRole)
        return m_shown[row];
    if (role == Qt::CheckStateRole)
        return m_checked[row] ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool TrackListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= count() || role != Qt::CheckStateRole)
        return false;
    const bool on = value.toInt() == Qt::Checked;
    const auto row = static_cast<std::size_t>(index.row());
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
    return Qt::CopyAction;
}

QMimeData* TrackListModel::mimeData(const QModelIndexList& indexes) const
{
    std::vector<std::string> dragged;
    const bool ticked = !indexes.isEmpty() && isChecked(indexes.first().row());
    for (int row = 0; row < count(); ++row) {
        const bool pressed = std::any_of(indexes.begin(), indexes.end(), [row](const QModelIndex& i) { return i.row() == row; });
        if (ticked ? isChecked(row) : pressed)
            dragged.push_back(path(row));
    }
    return dragged.empty() ? nullptr : new TrackPathsMimeData(std::move(dragged));
}

void TrackListModel::setFolder(std::string folder)
{
    m_pending = true;
    ++m_generation;
    m_feed.stop();
    m_arriving = {};
    // Setting a new future leaves the one before unheard.
    m_listing.setFuture(QtConcurrent::run([folder = std::move(folder)] {
        Listing listing;
        listing.folder = folder;
        if (!folder.empty())
            listing.names = ListFolderFiles(folder, &listing.ok, &listing.shown);
        return listing;
    }));
}

void TrackListModel::takeListing()
{
    // Taken, not copied: a copy of 100,000 names is a stall of its own.
    m_arriving = m_listing.future().takeResult();
    m_arrived = 0;
    m_tickArriving = false;
    beginResetModel();
    m_folder = m_arriving.folder;
    // Freeing a long list's names takes a while of its own; a worker does it.
    if (m_names.size() > static_cast<std::size_t>(kSlice))
        QThreadPool::globalInstance()->start([names = std::move(m_names), shown = std::move(m_shown)] {});
    m_names.clear();
    m_shown.clear();
    m_checked.clear();
    m_names.reserve(m_arriving.names.size());
    m_shown.reserve(m_arriving.names.size());
    m_checked.reserve(m_arriving.names.size());
    endResetModel();
    addSlice();
}

void TrackListModel::addSlice()
{
    const std::size_t slice = m_arrived == 0 ? kFirstSlice : kSlice;
    const std::size_t end = std::min(m_arriving.names.size(), m_arrived + slice);
    if (end > m_arrived) {
        beginInsertRows({}, static_cast<int>(m_arrived), static_cast<int>(end - 1));
        for (std::size_t i = m_arrived; i < end; ++i) {
            m_names.push_back(std::move(m_arriving.names[i]));
            m_shown.push_back(std::move(m_arriving.shown[i]));
        }
        m_checked.resize(end, m_tickArriving);
        m_arrived = end;
        const unsigned generation = m_generation;
        endInsertRows();
        // A view that was told of the rows may have asked for another folder.
        if (generation != m_generation)
            return;
    }
    if (m_arrived < m_arriving.names.size()) {
        m_feed.start();
        return;
    }
    m_feed.stop();
    m_pending = false;
    const bool ok = m_arriving.ok;
    m_arriving = {};
    emit listed(ok);
}

std::string TrackListModel::path(int row) const
{
    return JoinNativePath(m_folder, name(row));
}

std::vector<std::string> TrackListModel::paths() const
{
    std::vector<std::string> all;
    all.reserve(m_names.size());
    for (const std::string& name : m_names)
        all.push_back(JoinNativePath(m_folder, name));
    return all;
}

bool TrackListModel::isChecked(int row) const
{
    return row >= 0 && row < count() && m_checked[static_cast<std::size_t>(row)];
}

void TrackListModel::setAllChecked(bool on)
{
    m_tickArriving = on;
    if (count() == 0)
        return;
    m_checked.assign(m_names.size(), on);
    emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}
