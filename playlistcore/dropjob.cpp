/*
 * Turns dropped paths into track paths, either directly or on a worker thread through DropJob.
 * ExpandDrop takes each dropped item in order: folders recursively, playlist files through the
 * importer, anything else as it is. It returns an empty result once keepGoing says stop. DropJob
 * runs it under QtConcurrent and relays progress as progressed(done, m_total). On finishing, it
 * keeps the result for takeResult and emits finished, unless the run was cancelled.
 */
#include "dropjob.h"

#include "nativepath.h"
#include "playlistimport.h"

#include <QPromise>
#include <QtConcurrent>

#include <filesystem>
#include <set>
#include <string_view>
#include <unordered_set>

namespace {

// Returns false when told to stop.
bool AddTracksUnder(const std::string& folder, std::vector<std::string>& tracks, std::set<std::string>& seen,
                    const std::function<bool()>& keepGoing)
{
    std::error_code error;
    // Folders are compared by canonical path, so a second route to the same folder is walked once.
    // A folder that cannot be resolved is skipped, not taken as a stop.
    const std::string real = std::filesystem::canonical(folder, error).string();
    if (error || !seen.insert(real).second)
        return true;
    // The stop check follows the repeat test, so it is asked once per new folder.
    if (keepGoing && !keepGoing())
        return false;
    for (const std::string& name : ListFolderFiles(folder))
        tracks.push_back(JoinNativePath(folder, name));
    for (const std::string& sub : ListSubFolders(folder)) {
        if (!AddTracksUnder(JoinNativePath(folder, sub), tracks, seen, keepGoing))
            return false;
    }
    return true;
}

// Keeps the first of equal paths, in place: each kept path is looked up where it now stands.
void KeepFirstOfEach(std::vector<std::string>& paths)
{
    std::unordered_set<std::string_view> seen;
    seen.reserve(paths.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Example: a, b, a, c. At i=2, a lands in slot 2 but is already seen, so kept stays 2. At
        // i=3, c overwrites slot 2, leaving a, b, c.
        if (kept != i)
            paths[kept] = std::move(paths[i]);
        if (seen.insert(paths[kept]).second)
            ++kept;
    }
    paths.resize(kept);
}

} // namespace

DropExpansion ExpandDrop(const std::vector<std::string>& dropped, bool dropDoubles,
                         const std::function<bool(int done)>& keepGoing)
{
    DropExpansion result;
    std::set<std::string> seenFolders;
    int done = 0;
    // Inside folders, the count passed on is the dropped paths finished so far, so progress holds
    // still in a large folder while a stop is still noticed.
    const std::function<bool()> folderDone = [&] { return !keepGoing || keepGoing(done); };
    for (const std::string& path : dropped) {
        if (InspectPath(path).isFolder) {
            if (!AddTracksUnder(path, result.paths, seenFolders, folderDone))
                return {};
        } else if (IsPlaylistFileName(path)) {
            ImportedPlaylist read = ImportPlaylistFile(path);
            DroppedPlaylist playlist{DisplayPath(NativeFileName(path)), read.error,
                                     static_cast<int>(read.paths.size()),
                                     read.missing,
                                     read.skipped,
                                     read.skippedExamples};
            result.playlists.push_back(std::move(playlist));
            // When the playlist is the first source of tracks, its vector is moved whole instead
            // of path by path.
            if (result.paths.empty()) {
                result.paths = std::move(read.paths);
            } else {
                result.paths.insert(result.paths.end(), std::make_move_iterator(read.paths.begin()),
                                    std::make_move_iterator(read.paths.end()));
            }
        } else {
            result.paths.push_back(path);
        }
        ++done;
        if (keepGoing && !keepGoing(done))
            return {};
    }
    // named is taken before doubles go, so the difference shows how many were dropped.
    result.named = static_cast<int>(result.paths.size());
    if (dropDoubles)
        KeepFirstOfEach(result.paths);
    return result;
}

DropJob::DropJob(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<DropExpansion>::progressValueChanged, this,
            [this](int done) { emit progressed(done, m_total); });
    connect(&m_watcher, &QFutureWatcher<DropExpansion>::finished, this, &DropJob::workerDone);
}

DropJob::~DropJob()
{
    cancel();
}

void DropJob::start(std::vector<std::string> dropped, bool dropDoubles)
{
    // The old run's cancel flag is set, so its worker stops at its next check.
    cancel();
    m_total = static_cast<int>(dropped.size());
    m_running = true;
    m_watcher.setFuture(QtConcurrent::run(
        [dropDoubles](QPromise<DropExpansion>& promise, const std::vector<std::string>& paths) {
            // The range is the number of dropped paths, the same count that keepGoing reports as
            // done.
            promise.setProgressRange(0, static_cast<int>(paths.size()));
            DropExpansion expanded = ExpandDrop(paths, dropDoubles, [&promise](int done) {
                promise.setProgressValue(done);
                return !promise.isCanceled();
            });
            // A cancelled run stores no result.
            if (!promise.isCanceled())
                promise.addResult(std::move(expanded));
        },
        std::move(dropped)));
}

void DropJob::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    // The worker stops at its next folder or path; nothing here waits for it.
    m_watcher.cancel();
}

DropExpansion DropJob::takeResult()
{
    return std::exchange(m_result, {});
}

void DropJob::workerDone()
{
    // m_running is already false when cancel ran for this run, so its late finished is dropped.
    if (!m_running)
        return;
    m_running = false;
    QFuture<DropExpansion> future = m_watcher.future();
    if (future.isCanceled())
        return;
    // A worker that gave up (out of memory, say) ends the drop with nothing to take in.
    m_result = future.resultCount() > 0 ? future.takeResult() : DropExpansion{};
    emit finished();
}
