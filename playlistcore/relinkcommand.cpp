/*
 * An undo step that rewrites the paths of given rows, then lets an optional tidy remove rows now
 * naming a repaired file. It keeps those paths to put back on undo. The model is held by a guarded
 * pointer, so each step does nothing once the model is gone.
 */
#include "relinkcommand.h"

#include <algorithm>
#include <unordered_set>

RelinkCommand::RelinkCommand(PlaylistModel* model, std::vector<Change> changes, PlaylistModel::Tidy tidy,
                             const QString& text, QUndoCommand* parent)
    : QUndoCommand(text, parent), m_model(model), m_after(std::move(changes)), m_tidy(tidy)
{
    for (const Change& change : m_after)
        m_before.push_back({change.row, model->pathAt(change.row)});
}

void RelinkCommand::redo()
{
    apply(m_after);
    m_tidied.clear();
    m_tidiedPaths.clear();
    if (m_model.isNull() || m_tidy == nullptr)
        return;
    // Only what the repair made is tidied; the rest of the list stays as the window left it.
    std::unordered_set<std::string> repaired;
    for (const Change& change : m_after)
        repaired.insert(change.path);
    for (int row : m_tidy(*m_model))
        if (repaired.count(m_model->pathAt(row)) > 0)
            m_tidied.push_back(row);
    m_tidiedPaths = m_model->takeWithoutUndo(m_tidied);
}

void RelinkCommand::undo()
{
    if (m_model.isNull())
        return;
    // A copy is reinserted so that tidied() still reports; the rows go back before the old paths,
    // so each row index again names the entry it changed.
    m_model->insertAtWithoutUndo(m_tidied, std::vector<std::string>(m_tidiedPaths));
    apply(m_before);
}

void RelinkCommand::apply(const std::vector<Change>& changes)
{
    if (m_model.isNull())
        return;
    for (const Change& change : changes)
        m_model->setEntry(change.row, change.path);
}
