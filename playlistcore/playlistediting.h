#pragma once

#include "playlistfile.h"
#include "playlistmodel.h"
#include "totalspass.h"

#include "playlistimport.h"
#include "relink.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class QUndoStack;
class TotalsJob;

// The playlist being edited in a window: its entries, their undo history and their totals
// pass. A window differs only in how it names entries and what it tidies after an addition
// (doubles by path, or blank lines). The totals start again whenever entries come or go.
class PlaylistEditing final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistEditing)
public:
    using Naming = PlaylistEntry (*)(std::string path);
    PlaylistEditing(PlaylistModel::Tidy tidy, Naming naming, QObject* parent = nullptr);
    ~PlaylistEditing() override;

    PlaylistModel* model() const { return m_model; }
    QUndoStack* undoStack() const { return m_undo; }
    // Changes made since the entries were loaded or saved that are not undone.
    bool hasUnsavedChanges() const;

    // Entries read from a file: a new history and a new pass.
    void load(std::vector<PlaylistEntry> entries);
    // Each returns the entry's new row, or -1 when row names no entry.
    int moveUp(int row);
    int moveDown(int row);
    // Removes the entry at row, if any; the totals are counted again either way.
    void remove(int row);
    void append(std::vector<PlaylistEntry> entries);
    // Removes the rows named as one undo step called text; returns how many went.
    int removeEntries(std::vector<int> rows, const QString& text);
    // Files named by their paths, inserted before row (appended for a row past the end).
    void insertPaths(const std::vector<std::string>& paths, int row);
    void clear();
    // Gives entries the files they name from now on, as one undo step called text: only rows that
    // still name their old paths; the doubles this makes then go by the window's tidy rule.
    RelinkResult relink(const std::vector<Relink>& relinks, const QString& text);
    // Removes every entry whose file is missing, as one undo step called text; returns them.
    std::vector<MissingEntry> removeMissing(const QString& text);
    // Writes the entries to the chosen file and its copy in the lists folder; a save that
    // succeeds starts a new history.
    PlaylistSaveResult save(const QString& chosenPath, const QString& fileTitle, const QString& listsDir);

    // The file the entries were read from: what it is now on disk is remembered, and a save
    // that writes it remembers it again.
    void setSourceFile(const QString& path);
    // True when the file is there and another program (or window) has written it since.
    bool sourceChangedOnDisk() const;
    // True when the chosen file or its lists-folder copy is the source file.
    bool savesOverSource(const QString& chosenPath, const QString& fileTitle, const QString& listsDir) const;

    void restartTotals();
    void endTotals();
    bool totalsRunning() const;
    // True from a drop of playlists until their entries are in.
    bool readingDroppedPlaylists() const;

signals:
    // Dropped playlists were read and their entries put in; message says what they gave.
    void droppedPlaylistsTakenIn(const QString& message);
    // The running sums after each file, then once more when the pass is over.
    void totalsProgressed(const RunningTotals& totals);
    void totalsFinished(const RunningTotals& totals);

private:
    void readDroppedPlaylists(const std::vector<std::string>& paths, int row);
    void droppedPlaylistsRead();

    PlaylistModel* m_model;
    QUndoStack* m_undo;
    PlaylistModel::Tidy m_tidy;
    Naming m_naming;
    std::unique_ptr<TotalsJob> m_job;
    struct FileStamp {
        qint64 size = -1;
        QDateTime modified;
    };
    static FileStamp stampOf(const QString& path);
    QString m_source;
    FileStamp m_sourceStamp;
    // One pass for all the changes of one command, started once the command is done.
    QTimer m_pendingTotals;
    // Dropped playlists are read on a worker thread, then put in before this row.
    QFutureWatcher<DroppedEntries> m_droppedPlaylists;
    int m_droppedRow = 0;
    bool m_readingDropped = false;
};
