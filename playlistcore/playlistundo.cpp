#include "playlistundo.h"

InsertCommand::InsertCommand(PlaylistModel* model, const QString& text, int row, std::vector<PlaylistEntry> entries,
                             PlaylistModel::Tidy tidy)
    : QUndoCommand(text), m_model(model), m_row(row < 0 || row > model->count() ? model->count() : row),
      m_entries(std::move(entries)), m_tidy(tidy)
{
}

void InsertCommand::redo()
{
    const int inserted = static_cast<int>(m_entries.size());
    m_model->insertWithoutUndo(m_row, m_entries);
    if (m_tidy) {
        m_tidied = m_tidy(*m_model);
        m_tidiedEntries = m_model->takeWithoutUndo(m_tidied);
    }
    // Everything inserted was tidied away again: no step worth undoing.
    bool onlyInserted = static_cast<int>(m_tidied.size()) == inserted;
    for (std::size_t i = 0; onlyInserted && i < m_tidied.size(); ++i)
        onlyInserted = m_tidied[i] == m_row + static_cast<int>(i);
    if (onlyInserted)
        setObsolete(true);
}

void InsertCommand::undo()
{
    m_model->insertAtWithoutUndo(m_tidied, std::move(m_tidiedEntries));
    m_tidiedEntries.clear();
    m_model->removeRangeWithoutUndo(m_row, static_cast<int>(m_entries.size()));
}

RemoveCommand::RemoveCommand(PlaylistModel* model, const QString& text, std::vector<int> ascending)
    : QUndoCommand(text), m_model(model), m_rows(std::move(ascending))
{
}

void RemoveCommand::redo()
{
    m_removed = m_model->takeWithoutUndo(m_rows);
}

void RemoveCommand::undo()
{
    m_model->insertAtWithoutUndo(m_rows, std::move(m_removed));
    m_removed.clear();
}

MoveCommand::MoveCommand(PlaylistModel* model, const QString& text, int from, int to)
    : QUndoCommand(text), m_model(model), m_from(from), m_to(to)
{
}

void MoveCommand::redo()
{
    m_model->moveWithoutUndo(m_from, m_to);
}

void MoveCommand::undo()
{
    m_model->moveWithoutUndo(m_to, m_from);
}

ClearCommand::ClearCommand(PlaylistModel* model, const QString& text) : QUndoCommand(text), m_model(model) {}

void ClearCommand::redo()
{
    m_entries.assign({});
    m_entries.reserve(static_cast<std::size_t>(m_model->count()));
    for (int row = 0; row < m_model->count(); ++row)
        m_entries.push_back(m_model->at(row));
    m_model->assign({});
}

void ClearCommand::undo()
{
    m_model->assign(std::move(m_entries));
    m_entries.clear();
}
