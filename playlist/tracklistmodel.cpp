/*
 * Serves one folder's file listing to Qt views as a flat, checkable list. setFolder reads the
 * names and builds their display text before the reset, then swaps everything in between
 * beginResetModel and endResetModel with every tick cleared. m_names, m_shown and m_checked are
 * parallel by row and always the same length. Paths are joined from the folder and a name on each
 * call.
 */
#include "tracklistmodel.h"

#include "rawdir.h"

TrackListModel::TrackListModel(QObject* parent) : QAbstractListModel(parent) {}

int TrackListModel::rowCount(const QModelIndex& parent) const
{
    // A list model has only top-level rows, so any valid parent has none.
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
    // Any value but Qt::Checked unticks the row. dataChanged fires only when the tick really
    // changes, yet true is returned either way.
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
    return QAbstractListModel::flags(index) | Qt::ItemIsUserCheckable;
}

bool TrackListModel::setFolder(std::string folder)
{
    bool ok = true;
    // An empty folder gives no rows and leaves ok true.
    std::vector<std::string> names = folder.empty() ? std::vector<std::string>{} : ListFolderFiles(folder, &ok);
    // The names are shown as they are, so the text is made once per listing.
    std::vector<QString> shown;
    shown.reserve(names.size());
    for (const std::string& name : names)
        shown.push_back(DisplayPath(name));
    beginResetModel();
    m_folder = std::move(folder);
    m_names = std::move(names);
    m_shown = std::move(shown);
    m_checked.assign(m_names.size(), false);
    endResetModel();
    return ok;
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
    // An empty model has no index range to report, so it returns before emitting.
    if (count() == 0)
        return;
    m_checked.assign(m_names.size(), on);
    emit dataChanged(index(0), index(count() - 1), {Qt::CheckStateRole});
}
