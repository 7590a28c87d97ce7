/*
 * Holds the playlist entries as a list model, each entry a display name and a path, and answers
 * the views' roles from them: the name, the path as text or bytes, and whether and why the file
 * cannot be read. Each edit (append, remove, moveUp, moveDown, removeRows, assign) is wrapped in
 * the matching begin/end notification so attached views stay in step. File checks are cached per
 * path until recheckFiles empties the cache. Free functions turn paths or byte lines into entries,
 * and entries back into lines.
 */
#include "playlistmodel.h"

#include "rawdir.h"

#include <QByteArray>

#include <unordered_set>

PlaylistModel::PlaylistModel(QObject* parent) : QAbstractListModel(parent) {}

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
        // An entry with no path is never reported missing; any other path counts as missing unless
        // its cached state is Readable.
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
    // Rows are announced as the span past the current end: for example, 5 rows appended to 3
    // announce rows 3 to 7.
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
        // next walks the ascending rows alongside row, so each listed row is skipped once:
        // removing rows 2 and 5 from 7 keeps 0, 1, 3, 4 and 6 in order. The rows must be ascending
        // and without repeats for every one of them to be dropped.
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
    // Removing from the highest row down keeps the rows still to go at their positions.
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it)
        remove(*it);
}

int PlaylistModel::ClearDoubles()
{
    std::unordered_set<std::string> seen;
    seen.reserve(m_entries.size());
    std::vector<int> later;
    for (int row = 0; row < count(); ++row) {
        // Paths are compared as exact strings; the first entry of each path stays, and the names
        // play no part.
        if (!seen.insert(at(row).path).second)
            later.push_back(row);
    }
    removeRows(later);
    return static_cast<int>(later.size());
}

int PlaylistModel::ClearBlanks()
{
    std::vector<int> blank;
    for (int row = 0; row < count(); ++row) {
        if (at(row).path.empty())
            blank.push_back(row);
    }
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
    // The first row cannot rise, so 0 comes back as its unchanged position, while -1 marks a row
    // that does not exist.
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
    // Qt counts the destination in the layout before the move, so moving row r below r+1 names
    // r+2: for example, row 3 moves to 4 with destination 5.
    beginMoveRows({}, row, row, {}, row + 2);
    std::swap(m_entries[static_cast<std::size_t>(row)], m_entries[static_cast<std::size_t>(row + 1)]);
    endMoveRows();
    return row + 1;
}

void PlaylistModel::clear()
{
    assign({});
}

PlaylistModel::FileState PlaylistModel::fileState(const std::string& path) const
{
    // Each path is inspected on disk once and then served from the cache, so a file that appears
    // or vanishes shows only after recheckFiles.
    auto known = m_fileStates.find(path);
    if (known == m_fileStates.end()) {
        const NativePathInfo info = InspectPath(path);
        // An existing folder, or a file that cannot be read, is Unreadable, which MissingRole also
        // reports.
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
    // The name is the path's display form, so an entry built from a line has no separate title.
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
