#include "relinkcommand.h"

RelinkCommand::RelinkCommand(PlaylistModel* model, std::vector<Change> changes, const QString& text,
                             QUndoCommand* parent)
    : QUndoCommand(text, parent), m_model(model), m_after(std::move(changes))
{
    for (const Change& change : m_after)
        m_before.push_back({change.row, model->at(change.row)});
}

void RelinkCommand::redo()
{
    apply(m_after);
}

void RelinkCommand::undo()
{
    apply(m_before);
}

void RelinkCommand::apply(const std::vector<Change>& changes)
{
    if (m_model.isNull())
        return;
    for (const Change& change : changes)
        m_model->setEntry(change.row, change.entry);
}
