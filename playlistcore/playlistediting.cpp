/*
 * Owns one PlaylistModel and its QUndoStack, and makes edits as undoable commands on the model
 * while keeping a totals pass (TotalsJob) in step with the list. Row signals from the model arm a
 * zero-interval single-shot timer, so all the changes one command makes lead to a single call of
 * restartTotals, which replaces any pass under way. Drops of plain tracks go straight to insert;
 * other drops go to a DropJob, whose finished signal leads to expansionDone inserting the expanded
 * paths at the row remembered in m_dropRow. Saving writes the model's paths through
 * SavePlaylistWithCopy, clears the history when every file was written, and stamps the source file
 * again when the save wrote it.
 */
#include "playlistediting.h"

#include "dropjob.h"
#include "relinkcommand.h"
#include "takeinmessage.h"
#include "totalsjob.h"

#include <QFileInfo>
#include <QUndoStack>

#include <algorithm>

PlaylistEditing::PlaylistEditing(PlaylistModel::Tidy tidy, Naming naming, QObject* parent)
    : QObject(parent), m_model(new PlaylistModel(this)), m_undo(new QUndoStack(this)), m_tidy(tidy),
      m_drop(new DropJob(this))
{
    m_model->setUndoStack(m_undo);
    m_model->setNaming(naming);
    // Single shot with interval 0: each start() before the event loop runs again only restarts the
    // timer, so five rowsInserted signals from one command start one pass.
    m_pendingTotals.setSingleShot(true);
    m_pendingTotals.setInterval(0);
    connect(&m_pendingTotals, &QTimer::timeout, this, &PlaylistEditing::restartTotals);
    // Moves change no sum, so they start no pass.
    const auto changed = [this] { m_pendingTotals.start(); };
    connect(m_model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_model, &QAbstractItemModel::modelReset, this, changed);
    // A relinked entry is another file; a recheck of the files alone changes no path.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty roles list means every role may have changed, so it is treated like a
                // change of PathRole.
                if (roles.isEmpty() || roles.contains(PlaylistModel::PathRole))
                    m_pendingTotals.start();
            });
    connect(m_model, &PlaylistModel::dropped, this, &PlaylistEditing::takeIn);
    connect(m_drop, &DropJob::progressed, this, &PlaylistEditing::takingInProgressed);
    connect(m_drop, &DropJob::finished, this, &PlaylistEditing::expansionDone);
}

// An expansion under way is told to stop and ends on its own; it touches nothing of this object.
PlaylistEditing::~PlaylistEditing() = default;

bool PlaylistEditing::hasUnsavedChanges() const
{
    // QUndoStack::clear() marks the stack clean, and undoing back to that index makes it clean
    // again.
    return !m_undo->isClean();
}

namespace {

std::vector<std::string> PathsOf(const std::vector<PlaylistEntry>& entries)
{
    std::vector<std::string> paths;
    paths.reserve(entries.size());
    for (const PlaylistEntry& entry : entries)
        paths.push_back(entry.path);
    return paths;
}

} // namespace

void PlaylistEditing::load(const std::vector<PlaylistEntry>& entries)
{
    loadPaths(PathsOf(entries));
}

void PlaylistEditing::loadPaths(std::vector<std::string> paths)
{
    // A drop on the list before this one has nowhere to go.
    cancelTakingIn();
    // The history is cleared only after assign, so no step recorded against the old list can be
    // undone on the new one.
    m_model->assign(std::move(paths));
    m_undo->clear();
    // Called directly, so the pass starts now; restartTotals also stops the timer that the model's
    // reset signal may have armed.
    restartTotals();
}

int PlaylistEditing::moveUp(int row)
{
    if (row < 0 || row >= m_model->count())
        return -1;
    // On row 0 the target is clamped to 0, and move returns 0 without moving anything.
    return move(row, std::max(row - 1, 0));
}

int PlaylistEditing::moveDown(int row)
{
    if (row < 0 || row >= m_model->count())
        return -1;
    // On the last row the target is clamped to count - 1, so the row stays put.
    return move(row, std::min(row + 1, m_model->count() - 1));
}

int PlaylistEditing::move(int from, int to)
{
    const int count = m_model->count();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return -1;
    if (from != to)
        m_model->moveRows({}, from, 1, {}, to > from ? to + 1 : to);
    return to;
}

void PlaylistEditing::remove(int row)
{
    // When removeRows fails, no rowsRemoved signal arms the timer, so the pass is restarted here;
    // when it succeeds, that signal arms it.
    if (!m_model->removeRows(row, 1))
        restartTotals();
}

int PlaylistEditing::removeEntries(std::vector<int> rows, const QString& text)
{
    // Sorted, doubles dropped, rows outside the list dropped: {3, 1, 3, -1, 9} in a list of 5
    // becomes {1, 3}, and 2 is returned.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= m_model->count(); });
    const int removed = static_cast<int>(rows.size());
    // With nothing left to remove, no command is made, so the history gains no empty step.
    if (removed > 0)
        m_model->perform(new RemoveCommand(m_model, text, std::move(rows)));
    return removed;
}

PlaylistEditing::Outcome PlaylistEditing::insert(int row, std::vector<std::string> paths)
{
    // No paths means no command and so no empty undo step; the default Outcome reports nothing
    // added or moved.
    if (paths.empty())
        return {};
    Outcome outcome;
    // The command is handed the address of outcome to fill in, and outcome is read once perform
    // returns.
    m_model->perform(new InsertCommand(m_model, tr("Add"), row, std::move(paths), m_tidy, &outcome));
    return outcome;
}

PlaylistEditing::Outcome PlaylistEditing::append(const std::vector<PlaylistEntry>& entries)
{
    return insert(m_model->count(), PathsOf(entries));
}

PlaylistEditing::Outcome PlaylistEditing::insertPaths(std::vector<std::string> paths, int row)
{
    return insert(row, std::move(paths));
}

void PlaylistEditing::clear()
{
    // Clearing an empty list adds no undo step.
    if (m_model->count() > 0)
        m_model->perform(new ClearCommand(m_model, tr("Clear Playlist")));
}

RelinkResult PlaylistEditing::relink(const std::vector<Relink>& relinks, const QString& text)
{
    RelinkResult result;
    std::vector<RelinkCommand::Change> changes;
    for (const Relink& relink : relinks) {
        // A relink is kept only when its row is still in the list and still names oldPath; for a
        // row named twice, the first relink wins.
        const bool stands = relink.row >= 0 && relink.row < m_model->count()
                            && m_model->at(relink.row).path == relink.oldPath;
        const bool again = std::any_of(changes.begin(), changes.end(),
                                       [&](const RelinkCommand::Change& change) { return change.row == relink.row; });
        if (!stands || again)
            continue;
        changes.push_back({relink.row, relink.path});
        result.relinked.push_back(relink);
    }
    if (changes.empty())
        return result;
    auto* command = new RelinkCommand(m_model, std::move(changes), m_tidy, text);
    // QUndoStack::push runs the command's redo at once, so tidied() can be read on the next line.
    m_undo->push(command);
    result.doublesRemoved = command->tidied();
    return result;
}

std::vector<MissingEntry> PlaylistEditing::removeMissing(const QString& text)
{
    std::vector<MissingEntry> missing = MissingEntries(*m_model);
    std::vector<int> rows;
    for (const MissingEntry& entry : missing)
        rows.push_back(entry.row);
    // removeEntries sorts and checks the rows, so the order MissingEntries gives them in does not
    // matter.
    removeEntries(std::move(rows), text);
    return missing;
}

int PlaylistEditing::tidy()
{
    // Without a tidy rule there is nothing to remove, and no undo step is made.
    if (!m_tidy)
        return 0;
    // The step's name is chosen by comparing the rule with BlankRows; any other rule is named as
    // removing doubles.
    return removeEntries(m_tidy(*m_model), m_tidy == BlankRows ? tr("Remove blank lines") : tr("Remove doubles"));
}

void PlaylistEditing::takeIn(const std::vector<std::string>& paths, bool tracksOnly, int row)
{
    if (tracksOnly) {
        // Tracks go in at once as one undo step; the message counts the dropped paths against
        // those added or moved, and names no playlists.
        const Outcome outcome = insertPaths(paths, row);
        const QString message =
            TakeInMessage({static_cast<int>(paths.size()), outcome.added(), outcome.moved}, {});
        if (!message.isEmpty())
            emit takenIn(message);
        return;
    }
    // The row is kept until the expansion finishes, when expansionDone inserts at it.
    m_dropRow = row;
    m_model->setTakingIn(true);
    // Doubles among the dropped tracks never stay where a later entry of a path goes.
    m_drop->start(paths, m_tidy == DoubleRows);
    emit takingInStarted();
}

bool PlaylistEditing::takingIn() const
{
    return m_drop->isRunning();
}

void PlaylistEditing::cancelTakingIn()
{
    // With no expansion running, nothing is cancelled and takingInEnded is not emitted.
    if (!m_drop->isRunning())
        return;
    m_drop->cancel();
    endTakingIn();
}

void PlaylistEditing::endTakingIn()
{
    m_model->setTakingIn(false);
    emit takingInEnded();
}

void PlaylistEditing::expansionDone()
{
    // The result is taken before the end of taking in is announced, and then inserted as one undo
    // step.
    DropExpansion expanded = m_drop->takeResult();
    endTakingIn();
    // The list may have changed meanwhile; a row past its end appends.
    const Outcome outcome = insert(std::min(m_dropRow, m_model->count()), std::move(expanded.paths));
    const QString message = TakeInMessage({expanded.named, outcome.added(), outcome.moved}, expanded.playlists);
    if (!message.isEmpty())
        emit takenIn(message);
}

namespace {

QByteArrayList PlaylistLines(const PlaylistModel& model)
{
    QByteArrayList lines;
    lines.reserve(model.count());
    for (int row = 0; row < model.count(); ++row)
        lines << QByteArray::fromStdString(model.pathAt(row));
    return lines;
}

} // namespace

PlaylistSaveResult PlaylistEditing::save(const QString& chosenPath, const QString& fileTitle, const QString& listsDir)
{
    PlaylistSaveResult saved = SavePlaylistWithCopy(chosenPath, fileTitle, listsDir, PlaylistLines(*m_model));
    // ok() is true only when both the chosen file and its copy were written, so a failed copy
    // keeps the history.
    if (saved.ok())
        m_undo->clear();
    if (!m_source.isEmpty() && savesOverSource(chosenPath, fileTitle, listsDir))
        m_sourceStamp = stampOf(m_source);
    return saved;
}

PlaylistEditing::FileStamp PlaylistEditing::stampOf(const QString& path)
{
    const QFileInfo info(path);
    // A path that is missing or not a regular file gets size -1 and an invalid time.
    if (!info.isFile())
        return {};
    return {info.size(), info.lastModified()};
}

void PlaylistEditing::setSourceFile(const QString& path)
{
    m_source = path;
    m_sourceStamp = stampOf(path);
}

bool PlaylistEditing::sourceChangedOnDisk() const
{
    if (m_source.isEmpty())
        return false;
    // Size and time of the last change: no need to read a long playlist again to compare.
    const FileStamp now = stampOf(m_source);
    // A missing source (size -1) counts as unchanged; stamped at 1200 bytes and now 1300, it
    // counts as changed.
    return now.size >= 0 && (now.size != m_sourceStamp.size || now.modified != m_sourceStamp.modified);
}

bool PlaylistEditing::savesOverSource(const QString& chosenPath, const QString& fileTitle, const QString& listsDir) const
{
    const QFileInfo source(m_source);
    // The paths are compared through QFileInfo rather than as text, and the copy is checked as
    // listsDir + fileTitle, the same path SavePlaylistWithCopy builds.
    return QFileInfo(chosenPath) == source || QFileInfo(listsDir + fileTitle) == source;
}

void PlaylistEditing::restartTotals()
{
    m_pendingTotals.stop();
    // A newer pass replaces this one, so the pass started last leaves its figures. It reads the
    // paths as they are now; a change meanwhile works on a copy of them.
    m_job = std::make_unique<TotalsJob>(ReadAheadFiles{{}, m_model->sharedPaths()});
    // Each job is new, so its signals are connected again; the job that make_unique replaced is
    // destroyed along with its connections.
    connect(m_job.get(), &TotalsJob::progressed, this, &PlaylistEditing::totalsProgressed);
    connect(m_job.get(), &TotalsJob::finished, this, &PlaylistEditing::totalsFinished);
    m_job->start();
}

void PlaylistEditing::endTotals()
{
    m_pendingTotals.stop();
    // Destroying the job ends its signals, so no late totalsFinished arrives after this call.
    m_job.reset();
}

bool PlaylistEditing::totalsRunning() const
{
    // A pass still waiting on the timer counts as running.
    return m_pendingTotals.isActive() || (m_job && m_job->isRunning());
}
