#pragma once

#include "playlistmodel.h"

#include <QUndoCommand>

#include <vector>

// The undoable changes to a playlist model. Each changes the model and nothing else; views
// keep their selection through the model's own signals.

// Entries inserted before a row, then the rows that tidy names removed (doubles, or blanks).
// The entries live in the model while the step is done and in the command while it is undone.
class InsertCommand final : public QUndoCommand {
public:
    // What the first redo did with the entries offered.
    struct Outcome {
        int offered = 0;
        int kept = 0;    // offered entries still in the list
        int moved = 0;   // entries that were there before, now at the new place instead
        int added() const { return kept - moved; }
        int leftOut() const { return offered - kept; }
    };

    // The first redo writes what it did to *outcome, if given: a step that did nothing is
    // deleted by the stack as it is pushed.
    InsertCommand(PlaylistModel* model, const QString& text, int row, std::vector<std::string> paths,
                  PlaylistModel::Tidy tidy = nullptr, Outcome* outcome = nullptr);
    void redo() override;
    void undo() override;

private:
    Outcome outcomeOfRedo() const;

    PlaylistModel* m_model;
    int m_row;
    int m_count;
    std::vector<std::string> m_entries;
    PlaylistModel::Tidy m_tidy;
    std::vector<int> m_tidied;
    std::vector<std::string> m_tidiedEntries;
    Outcome m_outcome;
    Outcome* m_report;
    bool m_done = false;
};

// Rows removed; only they are kept, to be put back.
class RemoveCommand final : public QUndoCommand {
public:
    RemoveCommand(PlaylistModel* model, const QString& text, std::vector<int> ascending);
    void redo() override;
    void undo() override;

private:
    PlaylistModel* m_model;
    std::vector<int> m_rows;
    std::vector<std::string> m_removed;
};

// One entry moved from one row to another.
class MoveCommand final : public QUndoCommand {
public:
    MoveCommand(PlaylistModel* model, const QString& text, int from, int to);
    void redo() override;
    void undo() override;

private:
    PlaylistModel* m_model;
    int m_from;
    int m_to;
};

// Every entry removed; the whole list is kept to be put back.
class ClearCommand final : public QUndoCommand {
public:
    ClearCommand(PlaylistModel* model, const QString& text);
    void redo() override;
    void undo() override;

private:
    PlaylistModel* m_model;
    std::vector<std::string> m_entries;
};
