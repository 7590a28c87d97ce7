#pragma once

#include "playlistmodel.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

// A repair of entries whose files moved: new paths for given rows, then the rows
// that tidy names among those now naming a repaired file (the doubles a repair made), as one
// undo step.
class RelinkCommand final : public QUndoCommand {
public:
    struct Change {
        int row = -1;
        std::string path;
    };
    // Remembers the paths the rows hold now, to put them back on undo.
    RelinkCommand(PlaylistModel* model, std::vector<Change> changes, PlaylistModel::Tidy tidy, const QString& text,
                  QUndoCommand* parent = nullptr);

    void redo() override;
    void undo() override;

    // The paths of the entries the last redo tidied away.
    const std::vector<std::string>& tidied() const { return m_tidiedPaths; }

private:
    void apply(const std::vector<Change>& changes);

    QPointer<PlaylistModel> m_model;
    std::vector<Change> m_after;
    std::vector<Change> m_before;
    PlaylistModel::Tidy m_tidy;
    std::vector<int> m_tidied;
    std::vector<std::string> m_tidiedPaths;
};
