#pragma once

#include "filestates.h"

#include <QAbstractListModel>
#include <QByteArray>

#include <string>
#include <vector>

class QMimeData;
class QUndoCommand;
class QUndoStack;

// One entry of a playlist: the text a list shows and the file's path as the file system's bytes.
struct PlaylistEntry {
    QString name;
    std::string path;
};

// The playlist being built or edited. Each entry holds its name and its path together, so
// the names shown and the paths saved cannot drift apart. Only PlaylistEditing and the undo
// commands change the entries; the views' own editing calls push commands too.
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistModel)
public:
    // MissingRole: true when the entry's file does not exist or cannot be read.
    enum Role { PathTextRole = Qt::UserRole + 1, PathRole, MissingRole };
    // The rows a tidy rule removes after an insertion (DoubleRows, BlankRows).
    using Tidy = std::vector<int> (*)(const PlaylistModel&);

    explicit PlaylistModel(QObject* parent = nullptr);

    QUndoStack* undoStack() const { return m_undo; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Qt's editing interface; each change is one undo step. insertRows adds blank entries.
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count, const QModelIndex& destinationParent,
                  int destinationChild) override;

    // An entry dragged within the list (the view moves it with moveRows), and MP3 files,
    // playlists and folders dropped from outside, judged from what the drag names alone.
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

    // Forgets what is known of the files, so the entries shown are looked at again.
    void recheckFiles();

signals:
    // Paths dropped from outside, to go in before row. tracksOnly: no folder or playlist
    // among them, so nothing is left to expand or read.
    void dropped(const std::vector<std::string>& paths, bool tracksOnly, int row);

private:
    friend class PlaylistEditing;
    friend class InsertCommand;
    friend class RemoveCommand;
    friend class MoveCommand;
    friend class ClearCommand;
    friend class RelinkCommand;

    void setUndoStack(QUndoStack* stack) { m_undo = stack; }
    // While a drop is being taken in, drops that must be expanded or read are refused.
    void setTakingIn(bool busy) { m_takingIn = busy; }
    void perform(QUndoCommand* command);

    // The changes the undo commands make; nothing else changes the entries.
    void assign(std::vector<PlaylistEntry> entries);
    void setEntry(int row, PlaylistEntry entry);
    void insertWithoutUndo(int row, std::vector<PlaylistEntry> entries);
    void insertAtWithoutUndo(const std::vector<int>& ascending, std::vector<PlaylistEntry> entries);
    std::vector<PlaylistEntry> takeWithoutUndo(const std::vector<int>& ascending);
    void removeRangeWithoutUndo(int row, int count);
    std::vector<PlaylistEntry> takeRangeWithoutUndo(int row, int count);
    std::vector<PlaylistEntry> takeAllWithoutUndo();
    void moveWithoutUndo(int from, int to);

    // What a drag from outside names; a drag asks at every move, so the answer is kept.
    struct Dropped {
        const QMimeData* data = nullptr;
        QByteArray uris;
        bool acceptable = false;
        bool tracksOnly = true;
        std::vector<std::string> paths;
    };
    const Dropped& droppedFrom(const QMimeData* data) const;
    int dropRow(int row, const QModelIndex& parent) const;

    std::vector<PlaylistEntry> m_entries;
    QUndoStack* m_undo = nullptr;
    bool m_takingIn = false;
    mutable Dropped m_dropped;
    mutable FileStates m_fileStates;
};

// The rows each window's tidy rule removes: every later entry of a path already there, and
// entries with no path at all (an entry of spaces stays).
std::vector<int> DoubleRows(const PlaylistModel& model);
std::vector<int> BlankRows(const PlaylistModel& model);

// An entry for a path: its name is the path's text.
PlaylistEntry EntryForPath(std::string path);
// An entry for a path that shows only the file's name.
PlaylistEntry EntryForFile(std::string path);
