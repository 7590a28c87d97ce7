#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>

#include <string>
#include <unordered_map>
#include <vector>

// One entry of a playlist: the text a list shows and the file's path as the file system's bytes.
struct PlaylistEntry {
    QString name;
    std::string path;
};

// The playlist being built or edited. Each entry holds its name and its path together, so
// the names shown and the paths saved cannot drift apart.
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistModel)
public:
    // MissingRole: true when the entry's file does not exist or cannot be read.
    enum Role { PathTextRole = Qt::UserRole + 1, PathRole, MissingRole };

    explicit PlaylistModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // An entry dragged within the list, and MP3 files and folders dropped from outside. The
    // model changes nothing itself on a drop: it tells its window, which makes the change.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

    int count() const { return static_cast<int>(m_entries.size()); }
    const PlaylistEntry& at(int row) const { return m_entries.at(static_cast<std::size_t>(row)); }
    std::vector<std::string> paths() const;

    void assign(std::vector<PlaylistEntry> entries);
    void append(std::vector<PlaylistEntry> entries);
    // Removes every later entry whose path equals an earlier one's; returns how many went.
    int ClearDoubles();
    // Removes entries with no path at all (an entry of spaces stays); returns how many went.
    int ClearBlanks();
    bool remove(int row);
    // Each moves the entry at row one place and returns its new row; -1 when row names no entry.
    int moveUp(int row);
    int moveDown(int row);
    void clear();
    // Moves the entry at from so that it stands at to; returns to, or -1 when either names no entry.
    int move(int from, int to);
    // Removes the rows given and returns their entries, in the same order.
    std::vector<PlaylistEntry> takeRows(const std::vector<int>& ascending);
    // Puts entries back at the rows they are to stand at, the undoing of takeRows.
    void insertRows(const std::vector<int>& ascending, std::vector<PlaylistEntry> entries);
    // Keeps the first count entries.
    void truncate(int count);
    // Forgets what is known of the files, so the entries shown are looked at again.
    void recheckFiles();

signals:
    // An entry dragged from row from to stand at row to.
    void moveRequested(int from, int to);
    // Tracks dropped from outside: the files, and each folder's MP3 files in track-list order.
    void tracksDropped(const std::vector<std::string>& paths);

private:
    int draggedRow(const QMimeData* data) const;

    enum class FileState { Readable, Missing, Unreadable };
    FileState fileState(const std::string& path) const;

    void removeRows(const std::vector<int>& ascending);

    std::vector<PlaylistEntry> m_entries;
    // Files are looked at only when an entry is shown, so a long list costs nothing up front.
    mutable std::unordered_map<std::string, FileState> m_fileStates;

public:
    // Replaces the entry at row, which must exist.
    void setEntry(int row, PlaylistEntry entry);
};

// The rows ClearDoubles and ClearBlanks remove.
std::vector<int> DoubleRows(const PlaylistModel& model);
std::vector<int> BlankRows(const PlaylistModel& model);

// An entry for a path: its name is the path's text.
PlaylistEntry EntryForPath(std::string path);

// The lines of a playlist file for the entries' paths, and the entries for a file's lines.
QByteArrayList PlaylistLines(const PlaylistModel& model);
std::vector<PlaylistEntry> EntriesForLines(const QByteArrayList& lines);
