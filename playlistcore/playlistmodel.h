#pragma once

#include <QAbstractListModel>
#include <QByteArrayList>
#include <QMimeData>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QUrl>

#include <string>
#include <unordered_map>
#include <vector>

class QUndoCommand;
class QUndoStack;

// One entry of a playlist: the text a list shows and the file's path as the file system's bytes.
struct PlaylistEntry {
    QString name;
    std::string path;
};

class PlaylistModel;

// Tracks dragged from the track list: their paths as bytes, and as file URLs for other programs.
class TrackPathsMimeData final : public QMimeData {
    Q_OBJECT
public:
    explicit TrackPathsMimeData(std::vector<std::string> paths);
    const std::vector<std::string>& paths() const { return m_paths; }

private:
    std::vector<std::string> m_paths;
};

// Entries dragged within a list: the model they belong to and where they stand now.
class PlaylistRowsMimeData final : public QMimeData {
    Q_OBJECT
public:
    PlaylistRowsMimeData(const PlaylistModel* model, const QModelIndexList& rows);
    const PlaylistModel* model() const { return m_model.data(); }
    // The rows still there, in ascending order.
    std::vector<int> rows() const;

private:
    QPointer<const PlaylistModel> m_model;
    QList<QPersistentModelIndex> m_rows;
};

// The playlist being built or edited. Each entry holds its name and its path together, so
// the names shown and the paths saved cannot drift apart. Every change goes through an undo
// command on the stack given (or is made at once when there is none).
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistModel)
public:
    // MissingRole: true when the entry's file does not exist or cannot be read.
    enum Role { PathTextRole = Qt::UserRole + 1, PathRole, MissingRole };
    // The rows a tidy rule removes after an insertion (DoubleRows, BlankRows).
    using Tidy = std::vector<int> (*)(const PlaylistModel&);

    explicit PlaylistModel(QObject* parent = nullptr);

    void setUndoStack(QUndoStack* stack) { m_undo = stack; }
    // The rule the window applies after a drop, so that a drop that would add nothing is refused.
    void setDropTidy(Tidy tidy) { m_tidy = tidy; }
    // While dropped playlists are read, further playlists are refused.
    void setReadingDroppedPlaylists(bool reading) { m_readingDroppedPlaylists = reading; }
    // How many of tracks the drop's tidy rule removes once they are inserted before row.
    int tidiedAway(const std::vector<std::string>& tracks, int row) const;
    QUndoStack* undoStack() const { return m_undo; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Qt's editing interface; each change is one undo step. insertRows adds blank entries.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    // An entry dragged within the list (the view moves it with moveRows), and MP3 files,
    // playlists and folders dropped from outside.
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

    // A load: the entries replace the list, with no undo step.
    void assign(std::vector<PlaylistEntry> entries);
    // Inserts before row (appends for a row past the end), then removes what tidy names.
    void insertEntries(int row, std::vector<PlaylistEntry> entries, Tidy tidy = nullptr);
    void append(std::vector<PlaylistEntry> entries, Tidy tidy = nullptr) { insertEntries(count(), std::move(entries), tidy); }
    // Removes every later entry whose path equals an earlier one's; returns how many went.
    int ClearDoubles();
    // Removes entries with no path at all (an entry of spaces stays); returns how many went.
    int ClearBlanks();
    // Removes the rows named (in any order, doubles ignored) as one undo step; returns how many went.
    int removeEntries(std::vector<int> rows, const QString& text);
    bool remove(int row) { return removeRows(row, 1); }
    // Each moves the entry at row one place and returns its new row; -1 when row names no entry.
    int moveUp(int row);
    int moveDown(int row);
    void clear();
    // Moves the entry at from so that it stands at to; returns to, or -1 when either names no entry.
    int move(int from, int to);
    // Forgets what is known of the files, so the entries shown are looked at again.
    void recheckFiles();

signals:
    // Tracks dropped from outside before row: the files, and each folder's MP3 files in
    // track-list order.
    void tracksDropped(const std::vector<std::string>& paths, int row);
    // Dropped files of which some are playlists, to be read before their entries go in at row.
    void playlistsDropped(const std::vector<std::string>& paths, int row);

private:
    friend class InsertCommand;
    friend class RemoveCommand;
    friend class MoveCommand;
    friend class ClearCommand;
    friend class RelinkCommand;

    void perform(QUndoCommand* command);
    // The changes the undo commands make; nothing else changes the entries.
    void insertWithoutUndo(int row, std::vector<PlaylistEntry> entries);
    void insertAtWithoutUndo(const std::vector<int>& ascending, std::vector<PlaylistEntry> entries);
    std::vector<PlaylistEntry> takeWithoutUndo(const std::vector<int>& ascending);
    void removeRangeWithoutUndo(int row, int count);
    void moveWithoutUndo(int from, int to);

    struct DroppedTracks {
        const QMimeData* data = nullptr;
        QList<QUrl> urls;
        std::vector<std::string> tracks;
        bool playlists = false;   // some of the tracks are playlist files
    };
    // The tracks a drop names, folders standing for the tracks in them and their sub-folders;
    // playlist files stay among them, to be read once dropped.
    const DroppedTracks& droppedTracks(const QMimeData* data) const;
    int dropRow(int row, const QModelIndex& parent) const;
    // The list with the tracks inserted before row, in trial, and the rows the tidy rule removes from it.
    std::vector<int> tidyAfterDrop(const std::vector<std::string>& tracks, int before, PlaylistModel& trial) const;
    bool addsSomething(const std::vector<std::string>& tracks, int before) const;

    enum class FileState { Readable, Missing, Unreadable };
    FileState fileState(const std::string& path) const;

    std::vector<PlaylistEntry> m_entries;
    QUndoStack* m_undo = nullptr;
    Tidy m_tidy = nullptr;
    bool m_readingDroppedPlaylists = false;
    mutable DroppedTracks m_dropped;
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
// An entry for a path that shows only the file's name.
PlaylistEntry EntryForFile(std::string path);

// The lines of a playlist file for the entries' paths, and the entries for a file's lines.
QByteArrayList PlaylistLines(const PlaylistModel& model);
std::vector<PlaylistEntry> EntriesForLines(const QByteArrayList& lines);
