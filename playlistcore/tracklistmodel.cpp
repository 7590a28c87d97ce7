#include "tracklistmodel.h"

#include "playlistmodel.h"
#include "rawdir.h"

#include <QtConcurrent>

#include <algorithm>

TrackListModel::TrackListModel(QObject* parent) : QAbstractListModel(parent)
{
    connect(&m_listing, &QFutureWatcherBase::finished, this, &TrackListModel::takeListing);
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
    m_pending = false;
    Listing listing = m_listing.result();
    beginResetModel();
    m_folder = std::move(listing.folder);
    m_names = std::move(listing.names);
    m_shown = std::move(listing.shown);
    m_checked.assign(m_names.size(), false);
    endResetModel();
    emit listed(listing.ok);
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
    if (count() == 0)
        return;
    m_checked.assign(m_names.size(), on);
    emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}
