#include "playlistreadjob.h"

#include "playlistfile.h"
#include "regularfile.h"

#include <QFile>
#include <QPromise>
#include <QtConcurrent>

#include <memory>

namespace {

// How often a long read looks whether it is still wanted and reports how far it is.
constexpr int kLinesPerCheck = 4096;

} // namespace

PlaylistLoad ReadPlaylistEntries(QIODevice& device, const std::function<bool(qint64 done)>& keepGoing)
{
    PlaylistLoad load;
    bool stopped = false;
    load.error = ReadPlaylistLines(device, [&](QByteArrayView line) {
        load.paths.emplace_back(line.data(), static_cast<std::size_t>(line.size()));
        if (keepGoing && load.paths.size() % kLinesPerCheck == 0 && !keepGoing(device.pos())) {
            stopped = true;
            return false;
        }
        return true;
    });
    if (stopped)
        load.paths = {};
    return load;
}

PlaylistReadJob::PlaylistReadJob(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<PlaylistLoad>::progressValueChanged, this, &PlaylistReadJob::progressed);
    connect(&m_watcher, &QFutureWatcher<PlaylistLoad>::finished, this, &PlaylistReadJob::workerDone);
}

PlaylistReadJob::~PlaylistReadJob()
{
    cancel();
}

bool PlaylistReadJob::start(const QString& path, QString* error)
{
    cancel();
    std::unique_ptr<QFile> file = OpenRegularFile(QFile::encodeName(path), error);
    if (!file)
        return false;
    const qint64 size = file->size();
    if (size <= kReadAtOnce) {
        m_result = ReadPlaylistEntries(*file);
        return true;
    }
    m_running = true;
    m_watcher.setFuture(QtConcurrent::run(
        [size](QPromise<PlaylistLoad>& promise, std::shared_ptr<QFile> worked) {
            promise.setProgressRange(0, 1000);
            PlaylistLoad load = ReadPlaylistEntries(*worked, [&promise, size](qint64 done) {
                // A file that grows while it is read stays at the end of the bar.
                promise.setProgressValue(static_cast<int>(qMin(done, size) * 1000 / size));
                return !promise.isCanceled();
            });
            worked.reset();
            if (!promise.isCanceled())
                promise.addResult(std::move(load));
        },
        std::shared_ptr<QFile>(std::move(file))));
    return true;
}

void PlaylistReadJob::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    // The worker stops at its next piece; nothing here waits for it, and its result is dropped.
    m_watcher.cancel();
}

PlaylistLoad PlaylistReadJob::takeResult()
{
    return std::exchange(m_result, {});
}

void PlaylistReadJob::workerDone()
{
    // A late signal of a read that was cancelled, or of one before the read now running.
    if (!m_running)
        return;
    m_running = false;
    QFuture<PlaylistLoad> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    m_result = future.takeResult();
    emit finished();
}
