#pragma once

#include "playlistmodel.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

// A repair of entries whose files moved: new paths and names for given rows, as one undo step.
class RelinkCommand final : public QUndoCommand {
public:
    struct Change {
        int row = -1;
        PlaylistEntry entry;
    };
    // Remembers the entries the rows hold now, to put them back on undo.
    RelinkCommand(PlaylistModel* model, std::vector<Change> changes, const QString& text,
                  QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

private:
    void apply(const std::vector<Change>& changes);

    QPointer<PlaylistModel> m_model;
    std::vector<Change> m_after;
    std::vector<Change> m_before;
};
