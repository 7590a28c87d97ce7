#pragma once

#include "filestates.h"

#include <QAbstractListModel>
#include <QByteArray>

#include <memory>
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

// The playlist being built or edited. It holds each entry's path only, and makes the text a
// list shows from it by the window's naming rule when it is asked, so a long list costs one byte
// string an entry and names and paths cannot drift apart. Only PlaylistEditing and the undo
// commands change the entries; the views' own editing calls push commands too.
class PlaylistModel final : public QAbstractListModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistModel)
public:
    // MissingRole: true when the entry's file does not exist or cannot be read.
    enum Role { PathTextRole = Qt::UserRole + 1, PathRole, MissingRole };
    // The rows a tidy rule removes after an insertion (DoubleRows, BlankRows).
    using Tidy = std::vector<int> (*)(const PlaylistModel&);
    // The text shown for a path.
    using Naming = QString (*)(const std::string& path);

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

    int count() const { return static_cast<int>(m_paths->size()); }
    const std::string& pathAt(int row) const { return m_paths->at(static_cast<std::size_t>(row)); }
    // The entry at row with its name made now.
    PlaylistEntry at(int row) const { return {m_naming(pathAt(row)), pathAt(row)}; }
    const std::vector<std::string>& paths() const { return *m_paths; }
    // The paths as they are now, for a job that reads them while the list goes on changing:
    // the next change works on a copy, never on what the job holds.
    std::shared_ptr<const std::vector<std::string>> sharedPaths() const { return m_paths; }

    // Looks at the files known again, so the entries shown follow them; true when any came or went.
    bool recheckFiles();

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
    void setNaming(Naming naming) { m_naming = naming; }
    // While a drop is being taken in, drops that must be expanded or read are refused.
    void setTakingIn(bool busy) { m_takingIn = busy; }
    void perform(QUndoCommand* command);

    // The changes the undo commands make; nothing else changes the entries.
    void assign(std::vector<std::string> paths);
    // The entry's name is the window's own; only its path is kept.
    void setEntry(int row, std::string path);
    void insertWithoutUndo(int row, std::vector<std::string> paths);
    void insertAtWithoutUndo(const std::vector<int>& ascending, std::vector<std::string> paths);
    std::vector<std::string> takeWithoutUndo(const std::vector<int>& ascending);
    void removeRangeWithoutUndo(int row, int count);
    std::vector<std::string> takeRangeWithoutUndo(int row, int count);
    std::vector<std::string> takeAllWithoutUndo();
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

    // The paths, to be changed only through edit().
    std::vector<std::string>& edit();
    std::shared_ptr<std::vector<std::string>> m_paths = std::make_shared<std::vector<std::string>>();
    Naming m_naming;
    QUndoStack* m_undo = nullptr;
    bool m_takingIn = false;
    mutable Dropped m_dropped;
    mutable FileStates m_fileStates;
};

// The rows each window's tidy rule removes: every later entry of a path already there, and
// entries with no path at all (an entry of spaces stays).
std::vector<int> DoubleRows(const PlaylistModel& model);
std::vector<int> BlankRows(const PlaylistModel& model);

// The two naming rules: a path shown whole (the editor), or only its file's name (the main window).
QString PathText(const std::string& path);
QString FileText(const std::string& path);
// An entry for a path named by each rule.
PlaylistEntry EntryForPath(std::string path);
PlaylistEntry EntryForFile(std::string path);
