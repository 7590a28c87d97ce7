#pragma once

#include "playlistmodel.h"

#include <QUndoCommand>

#include <vector>

// The undoable changes to a playlist model. Each changes the model and nothing else; views
// keep their selection through the model's own signals.

// Entries inserted before a row, then the rows that tidy names removed (doubles, or blanks).
class InsertCommand final : public QUndoCommand {
public:
    InsertCommand(PlaylistModel* model, const QString& text, int row, std::vector<PlaylistEntry> entries,
                  PlaylistModel::Tidy tidy = nullptr);
    void redo() override;
    void undo() override;

private:
    PlaylistModel* m_model;
    int m_row;
    std::vector<PlaylistEntry> m_entries;
    PlaylistModel::Tidy m_tidy;
    std::vector<int> m_tidied;
    std::vector<PlaylistEntry> m_tidiedEntries;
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
    std::vector<PlaylistEntry> m_removed;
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
    std::vector<PlaylistEntry> m_entries;
};
