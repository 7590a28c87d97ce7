#include "playlistediting.h"

#include "playlistimport.h"
#include "relinkcommand.h"
#include "totalsjob.h"

#include <QFileInfo>
#include <QUndoStack>
#include <QtConcurrent>

#include <algorithm>

PlaylistEditing::PlaylistEditing(PlaylistModel::Tidy tidy, Naming naming, QObject* parent)
    : QObject(parent), m_model(new PlaylistModel(this)), m_undo(new QUndoStack(this)), m_tidy(tidy), m_naming(naming)
{
    m_model->setUndoStack(m_undo);
    m_model->setDropTidy(tidy);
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
                if (roles.isEmpty() || roles.contains(PlaylistModel::PathRole))
                    m_pendingTotals.start();
            });
    connect(m_model, &PlaylistModel::tracksDropped, this, &PlaylistEditing::insertPaths);
    connect(m_model, &PlaylistModel::playlistsDropped, this, &PlaylistEditing::readDroppedPlaylists);
    connect(&m_droppedPlaylists, &QFutureWatcher<DroppedEntries>::finished, this,
            &PlaylistEditing::droppedPlaylistsRead);
}

// A read under way ends on its own; it touches nothing of this object.
PlaylistEditing::~PlaylistEditing() = default;

bool PlaylistEditing::readingDroppedPlaylists() const
{
    return m_readingDropped;
}

void PlaylistEditing::readDroppedPlaylists(const std::vector<std::string>& paths, int row)
{
    m_droppedRow = row;
    m_readingDropped = true;
    m_model->setReadingDroppedPlaylists(true);
    m_droppedPlaylists.setFuture(QtConcurrent::run([paths] { return ExpandDroppedPlaylists(paths); }));
}

void PlaylistEditing::droppedPlaylistsRead()
{
    m_readingDropped = false;
    m_model->setReadingDroppedPlaylists(false);
    // Dropped on a list that has since been replaced by another.
    if (m_droppedRow < 0)
        return;
    const DroppedEntries dropped = m_droppedPlaylists.result();
    // The list may have changed meanwhile; a row past its end appends.
    const int row = std::min(m_droppedRow, m_model->count());
    QString message = dropped.message;
    if (const int leftOut = m_model->tidiedAway(dropped.paths, row); leftOut > 0)
        message += QLatin1Char('\n') + tr("Left out as already in the playlist: %n", nullptr, leftOut);
    if (!dropped.paths.empty())
        insertPaths(dropped.paths, row);
    if (!message.isEmpty())
        emit droppedPlaylistsTakenIn(message);
}

bool PlaylistEditing::hasUnsavedChanges() const
{
    return !m_undo->isClean();
}

void PlaylistEditing::load(std::vector<PlaylistEntry> entries)
{
    m_model->assign(std::move(entries));
    m_undo->clear();
    m_droppedRow = -1;
    restartTotals();
}

int PlaylistEditing::moveUp(int row)
{
    return m_model->moveUp(row);
}

int PlaylistEditing::moveDown(int row)
{
    return m_model->moveDown(row);
}

void PlaylistEditing::remove(int row)
{
    if (!m_model->remove(row))
        restartTotals();
}

void PlaylistEditing::append(std::vector<PlaylistEntry> entries)
{
    m_model->append(std::move(entries), m_tidy);
}

int PlaylistEditing::removeEntries(std::vector<int> rows, const QString& text)
{
    return m_model->removeEntries(std::move(rows), text);
}

void PlaylistEditing::insertPaths(const std::vector<std::string>& paths, int row)
{
    std::vector<PlaylistEntry> entries;
    entries.reserve(paths.size());
    for (const std::string& path : paths)
        entries.push_back(m_naming(path));
    m_model->insertEntries(row, std::move(entries), m_tidy);
}

void PlaylistEditing::clear()
{
    m_model->clear();
}

RelinkResult PlaylistEditing::relink(const std::vector<Relink>& relinks, const QString& text)
{
    RelinkResult result;
    std::vector<RelinkCommand::Change> changes;
    for (const Relink& relink : relinks) {
        const bool stands = relink.row >= 0 && relink.row < m_model->count()
                            && m_model->at(relink.row).path == relink.oldPath;
        const bool again = std::any_of(changes.begin(), changes.end(),
                                       [&](const RelinkCommand::Change& change) { return change.row == relink.row; });
        if (!stands || again)
            continue;
        changes.push_back({relink.row, m_naming(relink.path)});
        result.relinked.push_back(relink);
    }
    if (changes.empty())
        return result;
    auto* command = new RelinkCommand(m_model, std::move(changes), m_tidy, text);
    m_undo->push(command);
    for (const PlaylistEntry& entry : command->tidied())
        result.doublesRemoved.push_back(entry.path);
    return result;
}

std::vector<MissingEntry> PlaylistEditing::removeMissing(const QString& text)
{
    std::vector<MissingEntry> missing = MissingEntries(*m_model);
    std::vector<int> rows;
    for (const MissingEntry& entry : missing)
        rows.push_back(entry.row);
    removeEntries(std::move(rows), text);
    return missing;
}

PlaylistSaveResult PlaylistEditing::save(const QString& chosenPath, const QString& fileTitle, const QString& listsDir)
{
    PlaylistSaveResult saved = SavePlaylistWithCopy(chosenPath, fileTitle, listsDir, PlaylistLines(*m_model));
    if (saved.ok())
        m_undo->clear();
    if (!m_source.isEmpty() && savesOverSource(chosenPath, fileTitle, listsDir))
        m_sourceStamp = stampOf(m_source);
    return saved;
}

PlaylistEditing::FileStamp PlaylistEditing::stampOf(const QString& path)
{
    const QFileInfo info(path);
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
    return now.size >= 0 && (now.size != m_sourceStamp.size || now.modified != m_sourceStamp.modified);
}

bool PlaylistEditing::savesOverSource(const QString& chosenPath, const QString& fileTitle, const QString& listsDir) const
{
    const QFileInfo source(m_source);
    return QFileInfo(chosenPath) == source || QFileInfo(listsDir + fileTitle) == source;
}

void PlaylistEditing::restartTotals()
{
    m_pendingTotals.stop();
    // A newer pass replaces this one, so the pass started last leaves its figures.
    m_job = std::make_unique<TotalsJob>(m_model->paths());
    connect(m_job.get(), &TotalsJob::progressed, this, &PlaylistEditing::totalsProgressed);
    connect(m_job.get(), &TotalsJob::finished, this, &PlaylistEditing::totalsFinished);
    m_job->start();
}

void PlaylistEditing::endTotals()
{
    m_pendingTotals.stop();
    m_job.reset();
}

bool PlaylistEditing::totalsRunning() const
{
    return m_pendingTotals.isActive() || (m_job && m_job->isRunning());
}
