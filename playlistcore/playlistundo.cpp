#include "playlistundo.h"

#include <QUndoStack>

PlaylistCommand::PlaylistCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text)
    : QUndoCommand(text), m_model(model), m_changed(std::move(changed))
{
}

void PlaylistCommand::redo()
{
    const int select = apply();
    // QUndoStack::push runs the first redo; the handler that pushed goes on from there.
    if (m_applied && m_changed)
        m_changed(select);
    m_applied = true;
}

void PlaylistCommand::undo()
{
    const int select = revert();
    if (m_changed)
        m_changed(select);
}

AppendCommand::AppendCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text,
                             std::vector<PlaylistEntry> entries, Tidy tidy)
    : PlaylistCommand(model, std::move(changed), text), m_entries(std::move(entries)), m_tidy(tidy)
{
}

int AppendCommand::apply()
{
    m_countBefore = model().count();
    model().append(m_entries);
    if (m_tidy) {
        m_tidied = m_tidy(model());
        m_tidiedEntries = model().takeRows(m_tidied);
    }
    // Everything appended was tidied away again: no step worth undoing.
    if (m_tidied.size() == m_entries.size() && (m_tidied.empty() || m_tidied.front() >= m_countBefore))
        setObsolete(true);
    return -1;
}

int AppendCommand::revert()
{
    model().insertRows(m_tidied, std::move(m_tidiedEntries));
    m_tidiedEntries.clear();
    model().truncate(m_countBefore);
    return -1;
}

RemoveCommand::RemoveCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text,
                             std::vector<int> ascending)
    : PlaylistCommand(model, std::move(changed), text), m_rows(std::move(ascending))
{
}

int RemoveCommand::apply()
{
    m_removed = model().takeRows(m_rows);
    return -1;
}

int RemoveCommand::revert()
{
    model().insertRows(m_rows, std::move(m_removed));
    m_removed.clear();
    return -1;
}

MoveCommand::MoveCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text, int from, int to)
    : PlaylistCommand(model, std::move(changed), text), m_from(from), m_to(to)
{
}

int MoveCommand::apply()
{
    return model().move(m_from, m_to);
}

int MoveCommand::revert()
{
    return model().move(m_to, m_from);
}

ClearCommand::ClearCommand(PlaylistModel* model, PlaylistChanged changed, const QString& text)
    : PlaylistCommand(model, std::move(changed), text)
{
}

int ClearCommand::apply()
{
    m_entries.assign({});
    m_entries.reserve(static_cast<std::size_t>(model().count()));
    for (int row = 0; row < model().count(); ++row)
        m_entries.push_back(model().at(row));
    model().clear();
    return -1;
}

int ClearCommand::revert()
{
    model().assign(std::move(m_entries));
    m_entries.clear();
    return -1;
}
