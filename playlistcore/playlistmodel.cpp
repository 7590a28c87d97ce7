/*
 * Implements the playlist model. Entries are paths in a shared vector that edit() copies before a
 * change whenever a reader got it through sharedPaths. Names are made on request by the naming
 * rule. Qt's editing calls wrap each change in an undo command run through perform(), and the
 * WithoutUndo methods make the actual change with the matching begin and end signals. Drops from
 * outside are judged once per drag in droppedFrom and handed on through the dropped signal.
 * DoubleRows and BlankRows give, in ascending order, the rows a tidy rule removes.
 */
#include "playlistmodel.h"

#include "playlistimport.h"
#include "playlistmimedata.h"
#include "playlistundo.h"
#include "nativepath.h"

#include <QFile>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <functional>
#include <string_view>

namespace {

const QString kUriList = QStringLiteral("text/uri-list");

} // namespace

// Until setNaming changes it, entries are shown with their whole path.
PlaylistModel::PlaylistModel(QObject* parent) : QAbstractListModel(parent), m_naming(PathText) {}

Qt::ItemFlags PlaylistModel::flags(const QModelIndex& index) const
{
    // Drops land between entries, never on one.
    const Qt::ItemFlags base = QAbstractListModel::flags(index);
    // A valid index is an entry and can be dragged; only the invalid root takes drops, which
    // places every drop between rows.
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
    return {PlaylistRowsMimeData::type(), kUriList};
}

QMimeData* PlaylistModel::mimeData(const QModelIndexList& indexes) const
{
    // Without a payload the view starts no drag.
    if (indexes.isEmpty() || !indexes.first().isValid())
        return nullptr;
    return new PlaylistRowsMimeData(this, indexes);
}

const PlaylistModel::Dropped& PlaylistModel::droppedFrom(const QMimeData* data) const
{
    // Tracks from the track list already carry their paths. The paths are copied once per payload
    // object; the answer is acceptable when there are any, and always tracks only.
    if (const auto* tracks = qobject_cast<const TrackPathsMimeData*>(data)) {
        if (m_dropped.data != data)
            m_dropped = {data, {}, !tracks->paths().empty(), true, tracks->paths()};
        return m_dropped;
    }
    // A drag asks at every move of the mouse; each path it names is looked at once, no deeper.
    const QByteArray uris = data->data(kUriList);
    if (m_dropped.data == data && m_dropped.uris == uris)
        return m_dropped;
    // Starts with acceptable false, so each early return below refuses the whole drag.
    m_dropped = {data, uris, false, true, {}};
    const QList<QUrl> urls = data->urls();
    for (const QUrl& url : urls) {
        const QString local = url.toLocalFile();
        // A URL with no local file, such as a web address, refuses the drag.
        if (local.isEmpty())
            return m_dropped;
        std::string path = QFile::encodeName(local).toStdString();
        const NativePathInfo info = InspectPath(path);
        const bool file = info.exists && !info.isFolder;
        const bool playlist = file && IsPlaylistFileName(path);
        // Kept only for a folder, a playlist file, or an existing file ending in ".mp3" in any
        // case. Example: a.mp3 and b.txt dropped together: b.txt returns here, so neither is
        // taken.
        if (!info.isFolder && !playlist && !(file && local.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive)))
            return m_dropped;
        // Turns false at the first folder or playlist and stays so.
        m_dropped.tracksOnly = m_dropped.tracksOnly && !info.isFolder && !playlist;
        m_dropped.paths.push_back(std::move(path));
    }
    // Reached only when every URL passed; a drag with no URLs stays refused.
    m_dropped.acceptable = !m_dropped.paths.empty();
    return m_dropped;
}

int PlaylistModel::dropRow(int row, const QModelIndex& parent) const
{
    // A drop on an entry goes before it; a row of -1 or past the end appends. Example: with 5
    // entries, row -1 gives 5.
    return parent.isValid() ? parent.row() : row < 0 || row > count() ? count() : row;
}

bool PlaylistModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&) const
{
    if (data == nullptr)
        return false;
    // Entries of this list are moved by the view through moveRows; entries of another list never come in.
    if (const auto* rows = qobject_cast<const PlaylistRowsMimeData*>(data))
        return action == Qt::MoveAction && rows->model() == this && !rows->rows().empty();
    // What is in a folder or a playlist is found out once it is dropped, away from the window's thread.
    const Dropped& dropped = droppedFrom(data);
    // Plain tracks are taken even while an earlier drop is being expanded; folders and playlists
    // wait.
    return dropped.acceptable && (dropped.tracksOnly || !m_takingIn);
}

bool PlaylistModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                 const QModelIndex& parent)
{
    // The list's own rows are refused here, leaving them to moveRows; the check is repeated so a
    // drag that became unacceptable is not taken.
    if (qobject_cast<const PlaylistRowsMimeData*>(data) || !canDropMimeData(data, action, row, column, parent))
        return false;
    // The kept answer is moved out and cleared, so the next drag is judged anew, even one that
    // reuses the same object.
    const Dropped taken = std::exchange(m_dropped, {});
    emit dropped(taken.paths, taken.tracksOnly, dropRow(row, parent));
    return true;
}

int PlaylistModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant PlaylistModel::data(const QModelIndex& index, int role) const
{
    // A stale index past the end yields no data.
    if (!index.isValid() || index.row() >= count())
        return {};
    const std::string& path = pathAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return m_naming(path);
    case PathTextRole:
        return DisplayPath(path);
    case PathRole:
        return QByteArray::fromStdString(path);
    case MissingRole:
        // A blank entry never counts as missing; any state other than Readable does.
        return !path.empty() && m_fileStates.of(path) != FileStates::State::Readable;
    case Qt::ToolTipRole:
        if (path.empty())
            return {};
        switch (m_fileStates.of(path)) {
        case FileStates::State::Missing:
            return tr("The file %1 does not exist.").arg(DisplayPath(path));
        case FileStates::State::Unreadable:
            return tr("The file %1 cannot be read.").arg(DisplayPath(path));
        case FileStates::State::Readable:
            return {};
        }
        return {};
    default:
        return {};
    }
}

bool PlaylistModel::recheckFiles()
{
    const bool changed = m_fileStates.recheck();
    // Only the two roles that depend on file states change; with no entries, nothing is emitted.
    if (count() > 0)
        emit dataChanged(index(0), index(count() - 1), {MissingRole, Qt::ToolTipRole});
    return changed;
}

void PlaylistModel::perform(QUndoCommand* command)
{
    // The stack takes the command and runs it on push, making it undoable; without a stack it is
    // run once and deleted.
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
    // count empty paths; a row equal to count appends them.
    perform(new InsertCommand(this, tr("Insert"), row, std::vector<std::string>(static_cast<std::size_t>(count))));
    return true;
}

bool PlaylistModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > this->count())
        return false;
    std::vector<int> rows(static_cast<std::size_t>(count));
    // Example: row 3, count 2 gives rows {3, 4}.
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
    // destinationChild is the row to go before, counted before the entry leaves; to is where it
    // ends. Example: moving row 1 before 4 puts it at 3. Targets equal to sourceRow or sourceRow +
    // 1 are refused above because they would leave it in place.
    const int to = destinationChild > sourceRow ? destinationChild - 1 : destinationChild;
    perform(new MoveCommand(this, tr("Move"), sourceRow, to));
    return true;
}

// Copy on write: when sharedPaths has handed out the vector, the list takes its own copy before
// changing, so the reader keeps the paths as they were.
std::vector<std::string>& PlaylistModel::edit()
{
    // Only this thread makes new owners, so a count of one cannot grow behind its back.
    if (m_paths.use_count() > 1)
        m_paths = std::make_shared<std::vector<std::string>>(*m_paths);
    return *m_paths;
}

void PlaylistModel::assign(std::vector<std::string> paths)
{
    beginResetModel();
    // A new vector replaces the old one; a reader holding the old one keeps it intact.
    m_paths = std::make_shared<std::vector<std::string>>(std::move(paths));
    endResetModel();
}

std::vector<std::string> PlaylistModel::takeAllWithoutUndo()
{
    beginResetModel();
    // The paths are moved out only when no reader shares them; otherwise they are copied.
    std::vector<std::string> all = m_paths.use_count() > 1 ? *m_paths : std::move(*m_paths);
    m_paths = std::make_shared<std::vector<std::string>>();
    endResetModel();
    return all;
}

void PlaylistModel::setEntry(int row, std::string path)
{
    std::vector<std::string>& paths = edit();
    // at() throws std::out_of_range for a row outside the list, before anything changes.
    paths.at(static_cast<std::size_t>(row)) = std::move(path);
    emit dataChanged(index(row), index(row));
}

void PlaylistModel::insertWithoutUndo(int row, std::vector<std::string> entries)
{
    if (entries.empty())
        return;
    std::vector<std::string>& paths = edit();
    // Example: row 2 with 3 entries announces rows 2 to 4.
    beginInsertRows({}, row, row + static_cast<int>(entries.size()) - 1);
    paths.insert(paths.begin() + row, std::make_move_iterator(entries.begin()),
                     std::make_move_iterator(entries.end()));
    endInsertRows();
}

void PlaylistModel::removeRangeWithoutUndo(int row, int count)
{
    if (count < 1)
        return;
    std::vector<std::string>& paths = edit();
    beginRemoveRows({}, row, row + count - 1);
    // No bounds check: the range must lie within the list.
    paths.erase(paths.begin() + row, paths.begin() + row + count);
    endRemoveRows();
}

std::vector<std::string> PlaylistModel::takeRangeWithoutUndo(int row, int count)
{
    std::vector<std::string> taken;
    if (count < 1)
        return taken;
    std::vector<std::string>& paths = edit();
    beginRemoveRows({}, row, row + count - 1);
    const auto first = paths.begin() + row;
    // Entries are moved out in order before the erase.
    taken.assign(std::make_move_iterator(first), std::make_move_iterator(first + count));
    paths.erase(first, first + count);
    endRemoveRows();
    return taken;
}

std::vector<std::string> PlaylistModel::takeWithoutUndo(const std::vector<int>& ascending)
{
    std::vector<std::string> taken;
    taken.reserve(ascending.size());
    if (ascending.empty())
        return taken;
    std::vector<std::string>& paths = edit();
    // Many scattered rows go in one reset, a few one by one, so views keep their place.
    if (ascending.size() > 16) {
        beginResetModel();
        std::vector<std::string> kept;
        kept.reserve(paths.size() - ascending.size());
        std::size_t next = 0;
        // One pass over the list with next walking the rows; they must be ascending and distinct.
        // Example: rows {1, 3} of a b c d take b d and keep a c.
        for (int row = 0; row < count(); ++row) {
            auto& entry = paths[static_cast<std::size_t>(row)];
            if (next < ascending.size() && ascending[next] == row) {
                ++next;
                taken.push_back(std::move(entry));
            } else {
                kept.push_back(std::move(entry));
            }
        }
        paths = std::move(kept);
        endResetModel();
        return taken;
    }
    // Copied first, then removed from the back so the earlier rows still point at their entries.
    for (int row : ascending)
        taken.push_back(pathAt(row));
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
        removeRangeWithoutUndo(*it, 1);
    return taken;
}

void PlaylistModel::insertAtWithoutUndo(const std::vector<int>& ascending, std::vector<std::string> entries)
{
    if (ascending.empty())
        return;
    std::vector<std::string>& paths = edit();
    // As for removing: many rows in one reset, a few one by one.
    if (ascending.size() > 16) {
        beginResetModel();
        std::vector<std::string> merged;
        merged.reserve(paths.size() + entries.size());
        std::size_t next = 0;
        std::size_t kept = 0;
        // Each row in ascending is a final position: when the merged list reaches it, the next
        // entry goes in; after the old paths run out, the rest follow. Example: a b with rows {0,
        // 2} and entries X Y gives X a Y b.
        while (next < ascending.size() || kept < paths.size()) {
            if (next < ascending.size()
                && (ascending[next] == static_cast<int>(merged.size()) || kept == paths.size()))
                merged.push_back(std::move(entries[next++]));
            else
                merged.push_back(std::move(paths[kept++]));
        }
        paths = std::move(merged);
        endResetModel();
        return;
    }
    // In ascending order each insert lands on its final row, since only later rows shift.
    for (std::size_t i = 0; i < ascending.size(); ++i) {
        std::vector<std::string> one;
        one.push_back(std::move(entries[i]));
        insertWithoutUndo(ascending[i], std::move(one));
    }
}

void PlaylistModel::moveWithoutUndo(int from, int to)
{
    if (from == to)
        return;
    std::vector<std::string>& paths = edit();
    // Qt counts the destination before the removal, so a move down adds one. Example: from 1 to 3
    // passes 4.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    const auto first = paths.begin();
    if (to > from)
        std::rotate(first + from, first + from + 1, first + to + 1);
    else
        std::rotate(first + to, first + from, first + from + 1);
    endMoveRows();
}

std::vector<int> DoubleRows(const PlaylistModel& model)
{
    // An open-addressed table of rows, hashed by path: no allocation per entry, so a long list
    // is tidied within a frame.
    const std::size_t count = static_cast<std::size_t>(model.count());
    // The smallest power of two, at least 16, that holds twice the entries, so the table is never
    // more than half full and probing always finds a free slot. Example: 20 entries give 64.
    std::size_t size = 16;
    while (size < count * 2)
        size *= 2;
    std::vector<int> table(size, -1);
    // Hashing a view of each path avoids copying it.
    const std::hash<std::string_view> hash;
    std::vector<int> later;
    for (int row = 0; row < model.count(); ++row) {
        const std::string& path = model.pathAt(row);
        // Linear probing; the mask wraps the slot past the end.
        for (std::size_t slot = hash(path) & (size - 1);; slot = (slot + 1) & (size - 1)) {
            if (table[slot] < 0) {
                table[slot] = row;
                break;
            }
            // The table holds the first row of each path, so a match makes this row a later
            // double.
            if (model.pathAt(table[slot]) == path) {
                later.push_back(row);
                break;
            }
        }
    }
    return later;
}

std::vector<int> BlankRows(const PlaylistModel& model)
{
    std::vector<int> blank;
    for (int row = 0; row < model.count(); ++row) {
        // Only an empty path is blank.
        if (model.pathAt(row).empty())
            blank.push_back(row);
    }
    return blank;
}

QString PathText(const std::string& path)
{
    return DisplayPath(path);
}

QString FileText(const std::string& path)
{
    return DisplayPath(NativeFileName(path));
}

PlaylistEntry EntryForPath(std::string path)
{
    // The name is made before the path is moved into the entry.
    QString name = PathText(path);
    return {std::move(name), std::move(path)};
}

PlaylistEntry EntryForFile(std::string path)
{
    QString name = FileText(path);
    return {std::move(name), std::move(path)};
}
