#pragma once

#include "playlistfile.h"
#include "playlistmodel.h"
#include "playlistundo.h"
#include "totalspass.h"

#include "relink.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

class DropJob;
class QUndoStack;
class TotalsJob;

// The playlist being edited in a window, and the one way to change it: its entries, their undo
// history and their totals pass. A window differs only in how it names entries and what it
// tidies after every change that adds entries (doubles by path, or blank lines). The totals
// start again whenever entries come or go.
class PlaylistEditing final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistEditing)
public:
    using Naming = PlaylistModel::Naming;
    using Outcome = InsertCommand::Outcome;
    PlaylistEditing(PlaylistModel::Tidy tidy, Naming naming, QObject* parent = nullptr);
    ~PlaylistEditing() override;

    PlaylistModel* model() const { return m_model; }
    QUndoStack* undoStack() const { return m_undo; }
    // Changes made since the entries were loaded or saved that are not undone.
    bool hasUnsavedChanges() const;

    // Entries read from a file: a new history and a new pass; a drop being taken in is dropped.
    // Only their paths are kept: names come from the naming rule.
    void load(const std::vector<PlaylistEntry>& entries);
    // The totals pass shares the paths with the list, so a long list is never copied for it.
    void loadPaths(std::vector<std::string> paths);
    // Each returns the entry's new row, or -1 when a row names no entry.
    int moveUp(int row);
    int moveDown(int row);
    int move(int from, int to);
    // Removes the entry at row, if any; the totals are counted again either way.
    void remove(int row);
    // Removes the rows named (in any order, doubles ignored) as one undo step called text;
    // returns how many went.
    int removeEntries(std::vector<int> rows, const QString& text);
    // Entries appended, or files named by their paths inserted before row (appended for a row
    // past the end), then tidied; says what came of them.
    Outcome append(const std::vector<PlaylistEntry>& entries);
    Outcome insertPaths(std::vector<std::string> paths, int row);
    void clear();
    // Gives entries the files they name from now on, as one undo step called text: only rows that
    // still name their old paths; the doubles this makes then go by the window's tidy rule.
    RelinkResult relink(const std::vector<Relink>& relinks, const QString& text);
    // Removes every entry whose file is missing, as one undo step called text; returns them.
    std::vector<MissingEntry> removeMissing(const QString& text);
    // The window's tidy rule over the whole list, as one undo step; returns how many went.
    int tidy();
    // Writes the entries to the chosen file and its copy in the lists folder; a save that
    // succeeds starts a new history.
    PlaylistSaveResult save(const QString& chosenPath, const QString& fileTitle, const QString& listsDir);

    // Paths dropped or imported, before row: tracks go in at once; folders are expanded and
    // playlists read on a worker thread first, then all goes in as one undo step.
    void takeIn(const std::vector<std::string>& paths, bool tracksOnly, int row);
    // True from the start of an expansion until its entries are in or it is cancelled.
    bool takingIn() const;
    void cancelTakingIn();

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

signals:
    // An expansion started, went on (dropped paths done of total) and ended, taken in or not.
    void takingInStarted();
    void takingInProgressed(int done, int total);
    void takingInEnded();
    // What a drop did, when there is something to say.
    void takenIn(const QString& message);
    // The running sums after each file, then once more when the pass is over.
    void totalsProgressed(const RunningTotals& totals);
    void totalsFinished(const RunningTotals& totals);

private:
    Outcome insert(int row, std::vector<std::string> paths);
    void expansionDone();
    void endTakingIn();

    PlaylistModel* m_model;
    QUndoStack* m_undo;
    PlaylistModel::Tidy m_tidy;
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
    // Folders and playlists dropped are expanded on a worker thread, then put in before this row.
    DropJob* m_drop;
    int m_dropRow = 0;
};
