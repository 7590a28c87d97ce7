/*
 * Runs an export and wraps it for worker threads. RunExport checks that the target folder opens
 * and locks, then copies each planned file into a QSaveFile. Finished copies wait in a batch until
 * the device has been flushed, and only then are they committed under their names. It then writes
 * the playlist, naming the copies that are there (or using the plan's track lines), and flushes
 * once more. ExportJob runs plan() and run() through QtConcurrent and forwards each watcher's
 * progress, so planned() comes first and run() then takes that plan. A run's result lives in a
 * shared ExportResult, so a cancelled run still reports what it wrote.
 */
#include "exportjob.h"

#include "exportcopy.h"
#include "exportplaylist.h"
#include "exporttarget.h"
#include "nativepath.h"
#include "regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QPromise>
#include <QSaveFile>
#include <QtConcurrent>

#include <cerrno>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// Copies are flushed and named in batches: one flush of the device for many files costs about
// what one flush per file would cost for a single file. A batch holds about what the device
// writes in a second, so a flush, which nothing can cut short, never holds up a Cancel for long.
constexpr qint64 kFirstBatchBytes = 16 * 1024 * 1024;
// The limits for the adapted batch size; kFlushSeconds is the flush time a batch aims at.
constexpr qint64 kMaxBatchBytes = 512 * 1024 * 1024;
constexpr double kFlushSeconds = 1.0;

// Each copy waiting for its name holds a descriptor; a quarter of the process's allowance is left to them.
std::size_t BatchFiles()
{
#ifndef _WIN32
    // With a soft limit of 1024 descriptors a batch holds 256 files, and 40 would give 10, raised
    // to 16. An unlimited allowance, a failed query or Windows gives 256.
    struct rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur / 4), 16, 1024);
#endif
    return 256;
}
// How often a plan reports how far it is.
constexpr int kPlanStep = 256;

// Gives tr() a translation context for the free functions here, which belong to no QObject.
struct ExportJobText {
    Q_DECLARE_TR_FUNCTIONS(ExportJobText)
};

QString Size(qint64 bytes)
{
    // Formatted in the user's locale, as the progress text shows it.
    return QLocale().formattedDataSize(bytes);
}

QString WithReason(const std::string& path, const QString& reason)
{
    // The path as shown to the user, followed by the system's reason in parentheses.
    return ExportJobText::tr("%1 (%2)").arg(DisplayPath(path), reason);
}

// A copy whose data is written but that has no name yet.
struct Pending {
    // Uncommitted, so dropping it discards the data instead of replacing a file.
    std::unique_ptr<QSaveFile> file;
    // Index into plan.copies, used to mark the copy as there and to name it in a failure.
    std::size_t copy;
    qint64 bytes;
    // Set by commit() in namePending; a false value after the commits means the rename failed.
    bool named = false;
};

} // namespace

ExportResult RunExport(const ExportPlan& plan, const ExportOptions& options, bool replaceClashes,
                       const ExportSteps& steps)
{
    // The plan's left-out entries go into the result first, so they are reported even when the
    // export stops early.
    ExportResult result;
    result.copying = options.copyTracks;
    result.folder = options.folder;
    for (const std::string& path : plan.missing)
        result.missing << DisplayPath(path);
    for (const ExportLeftOut& entry : plan.unreadable)
        result.unreadable << WithReason(entry.path, entry.reason);
    for (const ExportLeftOut& entry : plan.unlisted)
        result.unlisted << WithReason(entry.path, entry.reason);
    // Empty step functions are allowed: no keepGoing means never cancelled, and no progress means
    // no reports.
    const auto keepGoing = [&steps] { return !steps.keepGoing || steps.keepGoing(); };
    const auto progress = [&steps](int files, qint64 bytes) {
        if (steps.progress)
            steps.progress(files, bytes);
    };

    ExportTarget target(options.folder);
    QString error;
    if (!target.open(&error)) {
        result.stop = ExportResult::Failed;
        result.stopReason = error;
        return result;
    }
    // A folder that cannot be locked stops the export as Refused, with no reason text and nothing
    // written.
    if (!target.lock()) {
        result.stop = ExportResult::Refused;
        return result;
    }
    const QDir folder(options.folder);
    // there[i] is 1 once copy i is in the folder: committed, found already there, or found at the
    // end. Only those copies get a playlist line.
    std::vector<char> there(plan.copies.size(), 0);
    std::vector<Pending> pending;
    qint64 pendingBytes = 0;
    const std::size_t batchFiles = BatchFiles();
    qint64 batchBytes = kFirstBatchBytes;
    // The first real stop wins. A Cancelled can be replaced by a later failure, but a failure is
    // never overwritten.
    const auto stopWith = [&result](ExportResult::Stop stop, const QString& name, const QString& reason) {
        if (result.stopped() && result.stop != ExportResult::Cancelled)
            return;
        result.stop = stop;
        result.stopName = name;
        result.stopReason = reason;
    };
    // The data of the pending copies reaches the device before any of them has a name.
    const auto namePending = [&] {
        if (pending.empty())
            return;
        QString flushError;
        QElapsedTimer flushing;
        flushing.start();
        // On a failed flush the pending copies are dropped uncommitted, so none of them is named.
        if (!target.flush(&flushError)) {
            stopWith(ExportResult::Failed, {}, flushError);
            pending.clear();
            return;
        }
        // The next batch holds about one flush-second of data: 64 MiB flushed in 0.5 s gives 128
        // MiB. The 1 ms floor avoids division by zero, and the result is clamped to 16 to 512 MiB.
        const double seconds = std::max(flushing.nsecsElapsed() / 1e9, 0.001);
        batchBytes = std::clamp(static_cast<qint64>(static_cast<double>(pendingBytes) / seconds * kFlushSeconds),
                                kFirstBatchBytes, kMaxBatchBytes);
        // Each commit syncs its file once more, which costs the device a cache flush even when
        // nothing is left to write; side by side, the device takes those flushes together.
        const auto commit = [](Pending& copy) { copy.named = copy.file->commit(); };
        // Small batches are committed in sequence; more than four are committed in parallel on the
        // global pool.
        if (pending.size() > 4)
            QtConcurrent::blockingMap(pending, commit);
        else
            std::for_each(pending.begin(), pending.end(), commit);
        // One failed commit records the failure, but the other copies that were named still count
        // as copied.
        for (Pending& copy : pending) {
            if (!copy.named) {
                stopWith(ExportResult::Failed, plan.copies[copy.copy].name, copy.file->errorString());
                continue;
            }
            there[copy.copy] = 1;
            ++result.copied;
            result.bytesCopied += copy.bytes;
        }
        pending.clear();
        pendingBytes = 0;
    };

    if (options.copyTracks) {
        int filesDone = 0;
        qint64 bytesDone = 0;
        // The loop ends at the first stop; a left-out or unreadable copy does not stop it.
        for (std::size_t i = 0; i < plan.copies.size() && !result.stopped(); ++i) {
            const ExportCopy& copy = plan.copies[i];
            if (!keepGoing()) {
                result.stop = ExportResult::Cancelled;
                break;
            }
            // Another program may have written into the folder since the plan.
            const ExportCopy::State now = StateInFolder(options.folder, copy);
            // A clash that appeared since the plan is left out even with replaceClashes set; only
            // a clash the user saw in the plan is replaced.
            if (now == ExportCopy::Present) {
                there[i] = 1;
                ++result.kept;
                continue;
            }
            if (now == ExportCopy::Clash && !(replaceClashes && copy.state == ExportCopy::Clash)) {
                result.leftOut << copy.name;
                continue;
            }
            // QSaveFile writes to a temporary file, so the name stays untouched until commit().
            auto file = std::make_unique<QSaveFile>(folder.filePath(copy.name));
            if (!file->open(QIODevice::WriteOnly)) {
                stopWith(ExportResult::Failed, copy.name, file->errorString());
                break;
            }
            // Reports after every piece with the bytes of earlier files plus this one's, and
            // cancels when keepGoing says no.
            const CopyOutcome outcome = CopyFileInto(copy.source, *file, [&](qint64 bytes) {
                progress(filesDone, bytesDone + bytes);
                return keepGoing();
            });
            // Any outcome but Written discards the partial copy, so no half file is ever named.
            if (outcome.kind != CopyOutcome::Written)
                file->cancelWriting();
            // An unreadable source is noted and skipped; the export goes on with the next copy.
            if (outcome.kind == CopyOutcome::Unreadable) {
                result.unreadable << WithReason(copy.source, outcome.reason);
                continue;
            }
            if (outcome.kind == CopyOutcome::Cancelled) {
                result.stop = ExportResult::Cancelled;
                break;
            }
            if (outcome.kind == CopyOutcome::Failed) {
                // The errno of the failed write decides, through StopForError, which kind of stop
                // is recorded.
                stopWith(StopForError(outcome.error), copy.name, outcome.reason);
                break;
            }
            // Noted when the size differs from the plan's or changed during the copy; the copy
            // still goes ahead with the bytes that were read.
            if (outcome.bytes != copy.size || outcome.sizeAfter != outcome.bytes)
                result.changed << ExportJobText::tr("%1 (%2 bytes when the export began, %3 copied, %4 now)")
                                      .arg(DisplayPath(copy.source), QLocale().toString(copy.size),
                                           QLocale().toString(outcome.bytes),
                                           QLocale().toString(outcome.sizeAfter));
            bytesDone += outcome.bytes;
            ++filesDone;
            progress(filesDone, bytesDone);
            pending.push_back({std::move(file), i, outcome.bytes});
            pendingBytes += outcome.bytes;
            // A batch is named when it reaches the file count the descriptor allowance permits or
            // the byte size adapted from the last flush.
            if (pending.size() >= batchFiles || pendingBytes >= batchBytes)
                namePending();
        }
        // Complete copies are named, unless the user cancelled: then they go, so that Cancel answers at once.
        if (result.stop == ExportResult::Cancelled)
            pending.clear();
        else
            namePending();
        // Copies the export did not reach may be there from an earlier one.
        for (std::size_t i = 0; i < plan.copies.size(); ++i) {
            // Only copies not yet marked are checked, each against the folder as it is now.
            if (!there[i] && StateInFolder(options.folder, plan.copies[i]) == ExportCopy::Present) {
                there[i] = 1;
                ++result.kept;
            }
        }
    }

    std::vector<QByteArray> lines;
    if (options.copyTracks) {
        // plan.lines holds indices into plan.copies in playlist order, and copies that are not
        // there are skipped. Names are encoded as UTF-8 or in the local 8-bit encoding, as the
        // options say.
        for (const int line : plan.lines) {
            if (!there[static_cast<std::size_t>(line)])
                continue;
            const QString& name = plan.copies[static_cast<std::size_t>(line)].name;
            lines.push_back(options.utf8 ? name.toUtf8() : QFile::encodeName(name));
        }
    } else {
        // Without copying, the lines were built at planning time from the tracks' own paths.
        lines = plan.trackLines;
    }
    const QString playlistName = ExportPlaylistFileName(options);
    const QString playlistPath = folder.filePath(playlistName);
    // A stopped export that has no copy there writes no playlist.
    bool write = !result.stopped() || !lines.empty();
    if (write && result.stopped()) {
        // A stopped export must not put a shorter playlist in place of a good one.
        QString unread;
        if (const std::unique_ptr<QFile> old = OpenRegularFile(QFile::encodeName(playlistPath), &unread)) {
            // An old playlist of 120 tracks against 80 lines from a stopped export stays in place,
            // and keptPlaylistLines reports 120.
            const int tracks = CountPlaylistTracks(*old);
            if (tracks > static_cast<int>(lines.size())) {
                result.keptPlaylistLines = tracks;
                result.playlistFile = playlistName;
                write = false;
            }
        }
    }
    if (write) {
        QSaveFile playlist(playlistPath);
        // The playlist replaces the old one only after a complete write and commit; any failure
        // leaves the old file and records the error text.
        if (playlist.open(QIODevice::WriteOnly) && WriteExportPlaylist(playlist, lines, options) && playlist.commit()) {
            result.playlistFile = playlistName;
            result.playlistLines = static_cast<int>(lines.size());
        } else {
            result.playlistError = playlist.errorString();
        }
    }
    // Lets the progress bar show its last step before the final flush, which cannot be cut short.
    if (steps.flushing)
        steps.flushing();
    QString flushError;
    result.flushed = target.flush(&flushError);
    result.flushError = flushError;
    return result;
}

ExportJob::ExportJob(QObject* parent) : QObject(parent)
{
    // Both watchers feed the same signals. The value is read when the text changes, and the
    // workers always set the two together.
    for (auto* watcher : {static_cast<QFutureWatcherBase*>(&m_planning), static_cast<QFutureWatcherBase*>(&m_running)}) {
        connect(watcher, &QFutureWatcherBase::progressRangeChanged, this, &ExportJob::progressRange);
        connect(watcher, &QFutureWatcherBase::progressTextChanged, this,
                [this, watcher](const QString& text) { emit progressed(watcher->progressValue(), text); });
    }
    connect(&m_planning, &QFutureWatcher<ExportPlan>::finished, this, [this] {
        QFuture<ExportPlan> future = m_planning.future();
        // A cancelled plan, or one that never added its result, emits nothing; the pending flag
        // clears either way.
        if (!future.isCanceled() && future.resultCount() > 0)
            emit planned(future.takeResult());
        m_planPending = false;
    });
    connect(&m_running, &QFutureWatcher<ExportResult>::finished, this, &ExportJob::runFinished);
}

ExportJob::~ExportJob()
{
    // The workers hold copies of all they use; they stop at their next piece.
    cancel();
}

// isRunning() holds from here until the finished handler has run.
void ExportJob::plan(std::vector<std::string> paths, ExportOptions options)
{
    m_planPending = true;
    m_planning.setFuture(QtConcurrent::run(
        [](QPromise<ExportPlan>& promise, const std::vector<std::string>& paths, const ExportOptions& options) {
            const int total = static_cast<int>(paths.size());
            promise.setProgressRange(0, total);
            // With 1000 paths, progress is set at 256, 512, 768 and 1000. Each call returns false
            // once the promise is cancelled.
            ExportPlan plan = PlanExport(paths, options, [&promise, total](int done) {
                if (done % kPlanStep == 0 || done == total)
                    promise.setProgressValueAndText(done, tr("Looking at the files: %1 of %2").arg(done).arg(total));
                return !promise.isCanceled();
            });
            if (!promise.isCanceled())
                promise.addResult(std::move(plan));
        },
        std::move(paths), std::move(options)));
}

void ExportJob::run(ExportPlan plan, ExportOptions options, bool replaceClashes)
{
    // Counts the copies that will be written: those in state Copy, and clashes when replaceClashes
    // is set.
    int files = 0;
    for (const ExportCopy& copy : plan.copies)
        files += copy.state == ExportCopy::Copy || (copy.state == ExportCopy::Clash && replaceClashes);
    // In kilobytes, so that the bar's range fits an int for any device.
    const int kilobytes = static_cast<int>(std::min<qint64>(plan.bytesToCopy / 1024, 1 << 30));
    const qint64 bytes = plan.bytesToCopy;
    // What a run cancelled before it began leaves: nothing written.
    m_outcome = std::make_shared<ExportResult>();
    m_outcome->copying = options.copyTracks;
    m_outcome->folder = options.folder;
    m_outcome->stop = ExportResult::Cancelled;
    m_running.setFuture(QtConcurrent::run(
        [files, kilobytes, bytes, replaceClashes](QPromise<ExportResult>& promise, const ExportPlan& plan,
                                                 const ExportOptions& options, const std::shared_ptr<ExportResult>& outcome) {
            // One step per file, one per kilobyte and a last one for the flush. Ten files of 50
            // MiB give 10 + 51200 + 1 = 51211.
            const int last = files + kilobytes + 1;
            promise.setProgressRange(0, last);
            ExportSteps steps;
            steps.keepGoing = [&promise] { return !promise.isCanceled(); };
            steps.progress = [&](int filesDone, qint64 bytesDone) {
                const int value = filesDone + static_cast<int>(std::min<qint64>(bytesDone / 1024, kilobytes));
                // Held below the last step, which only the final flush reaches.
                promise.setProgressValueAndText(std::min(value, last - 1),
                                                tr("%1 of %2 files copied\n%3 of %4")
                                                    .arg(filesDone)
                                                    .arg(files)
                                                    .arg(Size(bytesDone), Size(bytes)));
            };
            steps.flushing = [&promise, last] {
                promise.setProgressValueAndText(last, tr("Writing everything onto the device..."));
            };
            *outcome = RunExport(plan, options, replaceClashes, steps);
            // Also added to the promise for completeness, though runFinished reads only m_outcome.
            promise.addResult(*outcome);
        },
        std::move(plan), std::move(options), m_outcome));
}

// Neither cancel waits. Workers see it at their next check, and finished signals still arrive.
void ExportJob::cancel()
{
    m_planning.cancel();
    m_running.cancel();
}

void ExportJob::runFinished()
{
    // Ignores a finished signal from a future that is not done, or one arriving after the outcome
    // was already emitted.
    if (!m_running.isFinished() || !m_outcome)
        return;
    // m_outcome is cleared before the emit, so isRunning() is false in the handler and a new run
    // can begin there.
    emit finished(*std::exchange(m_outcome, {}));
}
