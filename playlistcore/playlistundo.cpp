/*
 * Undo steps for a playlist model: insert, remove, move and clear. Each one hands its entries
 * between the model and itself through the model's WithoutUndo calls. InsertCommand may run a tidy
 * after inserting and keeps the tidied entries to put back on undo. On its first redo it works out
 * how many offered entries stayed and how many old ones moved to the new place.
 */
#include "playlistundo.h"

#include <string_view>
#include <unordered_set>

// A row below zero or past the end means the end of the list: row 9 in a list of 5 inserts at 5.
InsertCommand::InsertCommand(PlaylistModel* model, const QString& text, int row, std::vector<std::string> entries,
                             PlaylistModel::Tidy tidy, Outcome* outcome)
    : QUndoCommand(text), m_model(model), m_row(row < 0 || row > model->count() ? model->count() : row),
      m_count(static_cast<int>(entries.size())), m_entries(std::move(entries)), m_tidy(tidy), m_report(outcome)
{
    m_outcome.offered = m_count;
}

void InsertCommand::redo()
{
    m_model->insertWithoutUndo(m_row, std::move(m_entries));
    m_entries.clear();
    if (m_tidy) {
        m_tidied = m_tidy(*m_model);
        // Only the first redo works out and reports the outcome; a redo after an undo replays the
        // same change and keeps the first report.
        if (!m_done)
            m_outcome = outcomeOfRedo();
        // outcomeOfRedo reads the paths at the tidied rows, so it must run before those rows are
        // taken out.
        m_tidiedEntries = m_model->takeWithoutUndo(m_tidied);
    } else if (!m_done) {
        m_outcome.kept = m_count;
    }
    if (!m_done && m_report)
        *m_report = m_outcome;
    m_done = true;
    // Everything inserted was tidied away again: no step worth undoing.
    if (m_outcome.kept == 0 && static_cast<int>(m_tidied.size()) == m_count)
        setObsolete(true);
}

InsertCommand::Outcome InsertCommand::outcomeOfRedo() const
{
    Outcome outcome;
    outcome.offered = m_count;
    const auto inserted = [this](int row) { return row >= m_row && row < m_row + m_count; };
    int newTidied = 0;
    bool oldTidied = false;
    for (int row : m_tidied) {
        if (inserted(row))
            ++newTidied;
        else
            oldTidied = true;
    }
    outcome.kept = m_count - newTidied;
    if (!oldTidied)
        return outcome;
    // An entry that was there before and goes for one of the new ones has moved to the new place.
    std::unordered_set<std::string_view> keptPaths;
    std::size_t next = 0;
    for (int row = m_row; row < m_row + m_count; ++row) {
        // This single pass relies on m_tidied being ascending: an inserted row counts as kept when
        // the walk does not land on it.
        while (next < m_tidied.size() && m_tidied[next] < row)
            ++next;
        if (next == m_tidied.size() || m_tidied[next] != row)
            keptPaths.insert(m_model->pathAt(row));
    }
    for (int row : m_tidied) {
        const std::string& path = m_model->pathAt(row);
        // An old entry tidied away whose non-blank path equals a kept new one counts as moved;
        // blank paths never do.
        if (!inserted(row) && !path.empty() && keptPaths.contains(path))
            ++outcome.moved;
    }
    return outcome;
}

void InsertCommand::undo()
{
    // The tidied rows go back first, so the inserted block again sits at m_row to m_row + m_count
    // - 1 when it is taken out.
    m_model->insertAtWithoutUndo(m_tidied, std::move(m_tidiedEntries));
    m_tidiedEntries.clear();
    m_entries = m_model->takeRangeWithoutUndo(m_row, m_count);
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
    // The entries move into the command and back; a long list is never held twice.
    m_entries = m_model->takeAllWithoutUndo();
}

void ClearCommand::undo()
{
    m_model->assign(std::move(m_entries));
    m_entries.clear();
}
