#pragma once

#include "playlistmodel.h"

#include <QUndoCommand>

#include <functional>
#include <vector>

// Told after every undo, and every redo but the first (the change the user made, which its
// handler follows up itself), with the row to select; -1 leaves the selection as it is.
using PlaylistChanged = std::function<void(int select)>;

// One change to a playlist model that can be undone.
class PlaylistCommand : public QUndoCommand {
public:
    PlaylistCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text);
    void redo() final;
    void undo() final;

protected:
    // Each returns the row to select afterwards, or -1.
    virtual int apply() = 0;
    virtual int revert() = 0;
    PlaylistModel& model() const { return *m_model; }

private:
    PlaylistModel* m_model;
    PlaylistChanged m_changed;
    bool m_applied = false;
};

// Entries appended, then the rows that tidy names removed (the doubles, or the blanks).
class AppendCommand final : public PlaylistCommand {
public:
    using Tidy = std::vector<int> (*)(const PlaylistModel&);
    AppendCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text,
                  std::vector<PlaylistEntry> entries, Tidy tidy = nullptr);

private:
    int apply() override;
    int revert() override;

    std::vector<PlaylistEntry> m_entries;
    Tidy m_tidy;
    int m_countBefore = 0;
    std::vector<int> m_tidied;
    std::vector<PlaylistEntry> m_tidiedEntries;
};

// Rows removed; only they are kept, to be put back.
class RemoveCommand final : public PlaylistCommand {
public:
    RemoveCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text, std::vector<int> ascending);

private:
    int apply() override;
    int revert() override;

    std::vector<int> m_rows;
    std::vector<PlaylistEntry> m_removed;
};

// One entry moved from one row to another.
class MoveCommand final : public PlaylistCommand {
public:
    MoveCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text, int from, int to);

private:
    int apply() override;
    int revert() override;

    int m_from;
    int m_to;
};

// Every entry removed; the whole list is kept to be put back.
class ClearCommand final : public PlaylistCommand {
public:
    ClearCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text);

private:
    int apply() override;
    int revert() override;

    std::vector<PlaylistEntry> m_entries;
};
