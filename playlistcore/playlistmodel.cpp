#include "playlistmodel.h"

#include "playlistimport.h"
#include "playlistundo.h"
#include "nativepath.h"

#include <QByteArray>
#include <QFile>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <set>
#include <numeric>
#include <unordered_set>

namespace {

// Entries dragged within a list; the rows travel in the object itself, not as text.
const QString kRowType = QStringLiteral("application/x-duvorode-playlist-row");

// The local paths a drop names, as bytes; empty when it names anything but MP3 files, playlists
// and folders.
std::vector<std::string> DroppedPaths(const QMimeData* data)
{
    if (const auto* tracks = qobject_cast<const TrackPathsMimeData*>(data))
        return tracks->paths();
    std::vector<std::string> paths;
    if (!data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        const QString local = url.toLocalFile();
        const std::string path = QFile::encodeName(local).toStdString();
        const NativePathInfo info = InspectPath(path);
        const bool file = info.exists && !info.isFolder;
        const bool track = file && local.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
        if (local.isEmpty() || !(track || (file && IsPlaylistFileName(path)) || info.isFolder))
            return {};
        paths.push_back(path);
    }
    return paths;
}

// The folders directly inside folder, hidden ones left out, in the folder browser's order.
std::vector<std::string> SubFolders(const std::string& folder)
{
    std::vector<std::pair<QString, std::string>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (!it->is_directory(typeError))
            continue;
#ifdef _WIN32
        const std::u8string utf8 = it->path().filename().u8string();
        const std::string name(utf8.begin(), utf8.end());
#else
        const std::string name = it->path().filename().string();
#endif
        if (!name.empty() && name.front() != '.')
            found.emplace_back(DisplayPath(name), name);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return FileNameLess(a.first, b.first) || (!FileNameLess(b.first, a.first) && a.second < b.second);
    });
    std::vector<std::string> names;
    for (auto& [shown, name] : found)
        names.push_back(std::move(name));
    return names;
}

// A folder's tracks in track-list order, then those of each sub-folder; a folder reached
// twice (through a link) counts once.
void AddTracksUnder(const std::string& folder, std::vector<std::string>& tracks, std::set<std::string>& seen)
{
    std::error_code error;
    const std::string real = std::filesystem::canonical(folder, error).string();
    if (error || !seen.insert(real).second)
        return;
    for (const std::string& name : ListFolderFiles(folder))
        tracks.push_back(JoinNativePath(folder, name));
    for (const std::string& sub : SubFolders(folder))
        AddTracksUnder(JoinNativePath(folder, sub), tracks, seen);
}

} // namespace

TrackPathsMimeData::TrackPathsMimeData(std::vector<std::string> paths) : m_paths(std::move(paths))
{
    QList<QUrl> urls;
    for (const std::string& path : m_paths)
        urls << QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(path)));
    setUrls(urls);
}

PlaylistRowsMimeData::PlaylistRowsMimeData(const PlaylistModel* model, const QModelIndexList& rows) : m_model(model)
{
    for (const QModelIndex& row : rows)
        m_rows << QPersistentModelIndex(row);
    setData(kRowType, {});
}

std::vector<int> PlaylistRowsMimeData::rows() const
{
    std::vector<int> rows;
    for (const QPersistentModelIndex& row : m_rows) {
        if (row.isValid())
            rows.push_back(row.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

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
    return new PlaylistRowsMimeData(this, indexes);
}

const PlaylistModel::DroppedTracks& PlaylistModel::droppedTracks(const QMimeData* data) const
{
    // A drag asks again at every move of the mouse; its folders are listed once. Playlists are
    // read only once dropped, away from the window's thread.
    const QList<QUrl> urls = data->urls();
    if (m_dropped.data != data || m_dropped.urls != urls) {
        m_dropped = {data, urls, {}, false};
        std::set<std::string> seen;
        for (const std::string& path : DroppedPaths(data)) {
            if (InspectPath(path).isFolder) {
                AddTracksUnder(path, m_dropped.tracks, seen);
            } else {
                m_dropped.playlists = m_dropped.playlists || IsPlaylistFileName(path);
                m_dropped.tracks.push_back(path);
            }
        }
    }
    return m_dropped;
}

int PlaylistModel::dropRow(int row, const QModelIndex& parent) const
{
    return parent.isValid() ? parent.row() : row < 0 || row > count() ? count() : row;
}

std::vector<int> PlaylistModel::tidyAfterDrop(const std::vector<std::string>& tracks, int before,
                                              PlaylistModel& trial) const
{
    trial.m_entries = m_entries;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        trial.m_entries.insert(trial.m_entries.begin() + before + static_cast<int>(i), PlaylistEntry{{}, tracks[i]});
    return m_tidy ? m_tidy(trial) : std::vector<int>{};
}

bool PlaylistModel::addsSomething(const std::vector<std::string>& tracks, int before) const
{
    if (tracks.empty())
        return false;
    if (!m_tidy)
        return true;
    // The drop tried on a copy: it adds nothing when the tidy rule leaves the list as it was.
    PlaylistModel trial;
    const std::vector<int> tidied = tidyAfterDrop(tracks, before, trial);
    if (trial.count() - static_cast<int>(tidied.size()) != count())
        return true;
    std::size_t next = 0;
    int kept = 0;
    for (int row = 0; row < trial.count(); ++row) {
        if (next < tidied.size() && tidied[next] == row) {
            ++next;
            continue;
        }
        if (trial.at(row).path != at(kept++).path)
            return true;
    }
    return false;
}

int PlaylistModel::tidiedAway(const std::vector<std::string>& tracks, int before) const
{
    PlaylistModel trial;
    const std::vector<int> tidied = tidyAfterDrop(tracks, before, trial);
    const int end = before + static_cast<int>(tracks.size());
    return static_cast<int>(std::count_if(tidied.begin(), tidied.end(), [&](int row) { return row >= before && row < end; }));
}

bool PlaylistModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                    const QModelIndex& parent) const
{
    if (data == nullptr)
        return false;
    // Entries of this list are moved by the view through moveRows; entries of another list never come in.
    if (const auto* rows = qobject_cast<const PlaylistRowsMimeData*>(data))
        return action == Qt::MoveAction && rows->model() == this && !rows->rows().empty();
    // A drop that would add nothing is refused, so the pointer says so before the button is let go;
    // a playlist is taken while none is being read, to say afterwards what became of its entries.
    const DroppedTracks& dropped = droppedTracks(data);
    return dropped.playlists ? !m_readingDroppedPlaylists : addsSomething(dropped.tracks, dropRow(row, parent));
}

bool PlaylistModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    if (qobject_cast<const PlaylistRowsMimeData*>(data) || !canDropMimeData(data, action, row, column, parent))
        return false;
    const DroppedTracks dropped = droppedTracks(data);
    m_dropped = {};
    if (dropped.playlists)
        emit playlistsDropped(dropped.tracks, dropRow(row, parent));
    else
        emit tracksDropped(dropped.tracks, dropRow(row, parent));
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

void PlaylistModel::perform(QUndoCommand* command)
{
    if (m_undo) {
        m_undo->push(command);
        return;
    }
    command->redo();
    delete command;
}

bool PlaylistModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > this->count() || count < 1)
        return false;
    perform(new InsertCommand(this, tr("Insert"), row, std::vector<PlaylistEntry>(static_cast<std::size_t>(count))));
    return true;
}

bool PlaylistModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > this->count())
        return false;
    std::vector<int> rows(static_cast<std::size_t>(count));
    std::iota(rows.begin(), rows.end(), row);
    perform(new RemoveCommand(this, tr("Remove"), std::move(rows)));
    return true;
}

bool PlaylistModel::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                             const QModelIndex& destinationParent, int destinationChild)
{
    // One entry at a time, as the lists select one.
    if (sourceParent.isValid() || destinationParent.isValid() || count != 1 || sourceRow < 0
        || sourceRow >= this->count() || destinationChild < 0 || destinationChild > this->count()
        || destinationChild == sourceRow || destinationChild == sourceRow + 1)
        return false;
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    perform(new MoveCommand(this, tr("Move"), sourceRow, to));
    return true;
}

void PlaylistModel::insertEntries(int row, std::vector<PlaylistEntry> entries, Tidy tidy)
{
    if (!entries.empty())
        perform(new InsertCommand(this, tr("Add"), row, std::move(entries), tidy));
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
    std::vector<int> later = DoubleRows(*this);
    const int removed = static_cast<int>(later.size());
    if (removed > 0)
        perform(new RemoveCommand(this, tr("Remove doubles"), std::move(later)));
    return removed;
}

int PlaylistModel::ClearBlanks()
{
    std::vector<int> blank = BlankRows(*this);
    const int removed = static_cast<int>(blank.size());
    if (removed > 0)
        perform(new RemoveCommand(this, tr("Remove blank lines"), std::move(blank)));
    return removed;
}

int PlaylistModel::removeEntries(std::vector<int> rows, const QString& text)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= count(); });
    const int removed = static_cast<int>(rows.size());
    if (removed > 0)
        perform(new RemoveCommand(this, text, std::move(rows)));
    return removed;
}

int PlaylistModel::moveUp(int row)
{
    if (row < 0 || row >= count())
        return -1;
    return move(row, std::max(row - 1, 0));
}

int PlaylistModel::moveDown(int row)
{
    if (row < 0 || row >= count())
        return -1;
    return move(row, std::min(row + 1, count() - 1));
}

void PlaylistModel::clear()
{
    if (count() > 0)
        perform(new ClearCommand(this, tr("Clear Playlist")));
}

int PlaylistModel::move(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count())
        return -1;
    if (from != to)
        moveRows({}, from, 1, {}, to > from ? to + 1 : to);
    return to;
}

void PlaylistModel::insertWithoutUndo(int row, std::vector<PlaylistEntry> entries)
{
    if (entries.empty())
        return;
    beginInsertRows({}, row, row + static_cast<int>(entries.size()) - 1);
    m_entries.insert(m_entries.begin() + row, std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    endInsertRows();
}

void PlaylistModel::removeRangeWithoutUndo(int row, int count)
{
    if (count < 1)
        return;
    beginRemoveRows({}, row, row + count - 1);
    m_entries.erase(m_entries.begin() + row, m_entries.begin() + row + count);
    endRemoveRows();
}

std::vector<PlaylistEntry> PlaylistModel::takeWithoutUndo(const std::vector<int>& ascending)
{
    std::vector<PlaylistEntry> taken;
    taken.reserve(ascending.size());
    for (int row : ascending)
        taken.push_back(at(row));
    if (ascending.empty())
        return taken;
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
        return taken;
    }
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
        removeRangeWithoutUndo(*it, 1);
    return taken;
}

void PlaylistModel::insertAtWithoutUndo(const std::vector<int>& ascending, std::vector<PlaylistEntry> entries)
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
        std::vector<PlaylistEntry> one;
        one.push_back(std::move(entries[i]));
        insertWithoutUndo(ascending[i], std::move(one));
    }
}

void PlaylistModel::moveWithoutUndo(int from, int to)
{
    if (from == to)
        return;
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    const auto first = m_entries.begin();
    if (to > from)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    endMoveRows();
}

PlaylistModel::FileState PlaylistModel::lookUpFileState(const std::string& path)
{
    const NativePathInfo info = InspectPath(path);
    return !info.exists                     ? FileState::Missing
           : info.isFolder || !info.readable ? FileState::Unreadable
                                             : FileState::Readable;
}

PlaylistModel::FileState PlaylistModel::fileState(const std::string& path) const
{
    auto known = m_fileStates.find(path);
    if (known == m_fileStates.end())
        known = m_fileStates.emplace(path, lookUpFileState(path)).first;
    return known->second;
}

bool PlaylistModel::recheckFiles()
{
    // Only files already looked at can have changed for the user; the rest are looked at when shown.
    bool changed = false;
    for (auto& [path, state] : m_fileStates) {
        const FileState now = lookUpFileState(path);
        changed = changed || now != state;
        state = now;
    }
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {MissingRole, Qt::ToolTipRole});
    return changed;
}

PlaylistEntry EntryForPath(std::string path)
{
    QString name = DisplayPath(path);
    return {std::move(name), std::move(path)};
}

PlaylistEntry EntryForFile(std::string path)
{
    QString name = DisplayPath(NativeFileName(path));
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
