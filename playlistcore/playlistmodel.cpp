#include "playlistmodel.h"

#include "rawdir.h"

#include <QByteArray>
#include <QFile>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <unordered_set>

namespace {

// A row dragged within the list, tagged with the model it came from.
const QString kRowType = QStringLiteral("application/x-duvorode-playlist-row");

// The local paths a drop names, as bytes; empty when it names anything but MP3 files and folders.
std::vector<std::string> DroppedPaths(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        const QString local = url.toLocalFile();
        const std::string path = QFile::encodeName(local).toStdString();
        const NativePathInfo info = InspectPath(path);
        const bool track = info.exists && !info.isFolder && local.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
        if (local.isEmpty() || !(track || info.isFolder))
            return {};
        paths.push_back(path);
    }
    return paths;
}

} // namespace

PlaylistModel::PlaylistModel(QObject* parent) : QAbstractListModel(parent) {}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const
{
    // Drops land between entries, never on one.
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

Qt::DropActions PlaylistModel::supportedDragActions() const
{
    return Qt::MoveAction;
}

Qt::DropActions PlaylistModel::supportedDropActions() const
{
    return Qt::MoveAction | Qt::CopyAction;
}

QStringList PlaylistModel::mimeTypes() const
{
    return {kRowType, QStringLiteral("text/uri-list")};
}

QMimeData* PlaylistModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(kRowType, QByteArray::number(reinterpret_cast<quintptr>(this)) + ' '
                                + QByteArray::number(indexes.first().row()));
    return data;
}

int PlaylistModel::draggedRow(const QMimeData* data) const
{
    const QList<QByteArray> parts = data->data(kRowType).split(' ');
    bool ownModel = false;
    bool isRow = false;
    if (parts.size() != 2 || parts[0].toULongLong(&ownModel) != reinterpret_cast<quintptr>(this) || !ownModel)
        return -1;
    const int row = parts[1].toInt(&isRow);
    return isRow && row >= 0 && row < count() ? row : -1;
}

bool PlaylistModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&) const
{
    if (data == nullptr)
        return false;
    if (data->hasFormat(kRowType))
        return action == Qt::MoveAction && draggedRow(data) >= 0;
    return !DroppedPaths(data).empty();
}

bool PlaylistModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    if (data->hasFormat(kRowType)) {
        const int from = draggedRow(data);
        const int before = parent.isValid() ? parent.row() : row < 0 || row > count() ? count() : row;
        // The row it is dropped before counts the entry itself while it still stands above.
        const int to = before > from ? before - 1 : before;
        if (to == from)
            return false;
        emit moveRequested(from, to);
        return true;
    }
    std::vector<std::string> tracks;
    for (const std::string& path : DroppedPaths(data)) {
        if (!InspectPath(path).isFolder) {
            tracks.push_back(path);
            continue;
        }
        for (const std::string& name : ListFolderFiles(path))
            tracks.push_back(JoinNativePath(path, name));
    }
    emit tracksDropped(tracks);
    return true;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const PlaylistEntry& entry = at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case PathTextRole:
        return DisplayPath(entry.path);
    case PathRole:
        return QByteArray::fromStdString(entry.path);
    case MissingRole:
        return !entry.path.empty() && fileState(entry.path) != FileState::Readable;
    case Qt::ToolTipRole:
        if (entry.path.empty())
            return {};
        switch (fileState(entry.path)) {
        case FileState::Missing:
            return tr("The file %1 does not exist.").arg(DisplayPath(entry.path));
        case FileState::Unreadable:
            return tr("The file %1 cannot be read.").arg(DisplayPath(entry.path));
        case FileState::Readable:
            return {};
        }
        return {};
    default:
        return {};
    }
}

std::vector<std::string> PlaylistModel::paths() const
{
    std::vector<std::string> all;
    all.reserve(m_entries.size());
    for (const PlaylistEntry& entry : m_entries)
        all.push_back(entry.path);
    return all;
}

void PlaylistModel::assign(std::vector<PlaylistEntry> entries)
{
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

void PlaylistModel::append(std::vector<PlaylistEntry> entries)
{
    if (entries.empty())
        return;
    beginInsertRows({}, count(), count() + static_cast<int>(entries.size()) - 1);
    m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
    endInsertRows();
}

void PlaylistModel::removeRows(const std::vector<int>& ascending)
{
    if (ascending.empty())
        return;
    // Many scattered rows go in one reset, a few one by one, so views keep their place.
    if (ascending.size() > 16) {
        beginResetModel();
        std::vector<PlaylistEntry> kept;
        kept.reserve(m_entries.size() - ascending.size());
        std::size_t next = 0;
        for (int row = 0; row < count(); ++row) {
            if (next < ascending.size() && ascending[next] == row)
                ++next;
            else
                kept.push_back(std::move(m_entries[static_cast<std::size_t>(row)]));
        }
        m_entries = std::move(kept);
        endResetModel();
        return;
    }
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
        remove(*it);
}

std::vector<int> DoubleRows(const PlaylistModel& model)
{
    std::unordered_set<std::string> seen;
    seen.reserve(static_cast<std::size_t>(model.count()));
    std::vector<int> later;
    for (int row = 0; row < model.count(); ++row) {
        if (!seen.insert(model.at(row).path).second)
            later.push_back(row);
    }
    return later;
}

std::vector<int> BlankRows(const PlaylistModel& model)
{
    std::vector<int> blank;
    for (int row = 0; row < model.count(); ++row) {
        if (model.at(row).path.empty())
            blank.push_back(row);
    }
    return blank;
}

int PlaylistModel::ClearDoubles()
{
    const std::vector<int> later = DoubleRows(*this);
    removeRows(later);
    return static_cast<int>(later.size());
}

int PlaylistModel::ClearBlanks()
{
    const std::vector<int> blank = BlankRows(*this);
    removeRows(blank);
    return static_cast<int>(blank.size());
}

bool PlaylistModel::remove(int row)
{
    if (row < 0 || row >= count())
        return false;
    beginRemoveRows({}, row, row);
    m_entries.erase(m_entries.begin() + row);
    endRemoveRows();
    return true;
}

int PlaylistModel::moveUp(int row)
{
    if (row < 0 || row >= count())
        return -1;
    if (row == 0)
        return 0;
    beginMoveRows({}, row, row, {}, row - 1);
    std::swap(m_entries[static_cast<std::size_t>(row)], m_entries[static_cast<std::size_t>(row - 1)]);
    endMoveRows();
    return row - 1;
}

int PlaylistModel::moveDown(int row)
{
    if (row < 0 || row >= count())
        return -1;
    if (row == count() - 1)
        return row;
    beginMoveRows({}, row, row, {}, row + 2);
    std::swap(m_entries[static_cast<std::size_t>(row)], m_entries[static_cast<std::size_t>(row + 1)]);
    endMoveRows();
    return row + 1;
}

void PlaylistModel::clear()
{
    assign({});
}

int PlaylistModel::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return -1;
    if (from == to)
        return to;
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    const auto first = m_entries.begin();
    if (to > from)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    endMoveRows();
    return to;
}

std::vector<PlaylistEntry> PlaylistModel::takeRows(const std::vector<int>& ascending)
{
    std::vector<PlaylistEntry> taken;
    taken.reserve(ascending.size());
    for (int row : ascending)
        taken.push_back(at(row));
    removeRows(ascending);
    return taken;
}

void PlaylistModel::insertRows(const std::vector<int>& ascending, std::vector<PlaylistEntry> entries)
{
    if (ascending.empty())
        return;
    // As for removing: many rows in one reset, a few one by one.
    if (ascending.size() > 16) {
        beginResetModel();
        std::vector<PlaylistEntry> merged;
        merged.reserve(m_entries.size() + entries.size());
        std::size_t next = 0;
        std::size_t kept = 0;
        while (next < ascending.size() || kept < m_entries.size()) {
            if (next < ascending.size()
                && (ascending[next] == static_cast<int>(merged.size()) || kept == m_entries.size()))
                merged.push_back(std::move(entries[next++]));
            else
                merged.push_back(std::move(m_entries[kept++]));
        }
        m_entries = std::move(merged);
        endResetModel();
        return;
    }
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        beginInsertRows({}, ascending[i], ascending[i]);
        m_entries.insert(m_entries.begin() + ascending[i], std::move(entries[i]));
        endInsertRows();
    }
}

void PlaylistModel::truncate(int count)
{
    if (count < 0 || count >= this->count())
        return;
    beginRemoveRows({}, count, this->count() - 1);
    m_entries.resize(static_cast<std::size_t>(count));
    endRemoveRows();
}

PlaylistModel::FileState PlaylistModel::fileState(const std::string& path) const
{
    auto known = m_fileStates.find(path);
    if (known == m_fileStates.end()) {
        const NativePathInfo info = InspectPath(path);
        const FileState state = !info.exists                     ? FileState::Missing
                                : info.isFolder || !info.readable ? FileState::Unreadable
                                                                  : FileState::Readable;
        known = m_fileStates.emplace(path, state).first;
    }
    return known->second;
}

void PlaylistModel::recheckFiles()
{
    m_fileStates.clear();
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {MissingRole, Qt::ToolTipRole});
}

PlaylistEntry EntryForPath(std::string path)
{
    QString name = DisplayPath(path);
    return {std::move(name), std::move(path)};
}

QByteArrayList PlaylistLines(const PlaylistModel& model)
{
    QByteArrayList lines;
    lines.reserve(model.count());
    for (int row = 0; row < model.count(); ++row)
        lines << QByteArray::fromStdString(model.at(row).path);
    return lines;
}

std::vector<PlaylistEntry> EntriesForLines(const QByteArrayList& lines)
{
    std::vector<PlaylistEntry> entries;
    entries.reserve(static_cast<std::size_t>(lines.size()));
    for (const QByteArray& line : lines)
        entries.push_back(EntryForPath(line.toStdString()));
    return entries;
}

void PlaylistModel::setEntry(int row, PlaylistEntry entry)
{
    m_entries.at(static_cast<std::size_t>(row)) = std::move(entry);
    emit dataChanged(index(row), index(row));
}
