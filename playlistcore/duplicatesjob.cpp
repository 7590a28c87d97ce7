#include "duplicatesjob.h"

#include "duplicatefiles.h"

#include <QCoreApplication>
#include <QtConcurrent>

#include <atomic>
#include <map>
#include <tuple>
#include <unordered_map>

namespace {

// The bar runs once over both steps, each a half of it: the future takes a value only when it
// grows. The step's text goes with every value, as the future drops the text of an update it
// holds back to keep to its pace, and a value without a text clears it.
constexpr int kStepSpan = 1000;

// One step's part of the bar: the amount done of total moves it from the step's start to its end.
class StepProgress {
public:
    StepProgress(QPromise<DuplicatesOutcome>& promise, int step, qint64 total, QString text)
        : m_promise(promise), m_start(step * kStepSpan + 1), m_total(qMax<qint64>(total, 1)), m_text(std::move(text))
    {
        m_promise.setProgressValueAndText(m_start, m_text);
    }
    bool add(qint64 amount)
    {
        const qint64 done = m_done.fetch_add(amount, std::memory_order_relaxed) + amount;
        m_promise.setProgressValueAndText(m_start + static_cast<int>(qMin(done, m_total) * (kStepSpan - 1) / m_total),
                                          m_text);
        return !m_promise.isCanceled();
    }

private:
    QPromise<DuplicatesOutcome>& m_promise;
    const int m_start;
    const qint64 m_total;
    const QString m_text;
    std::atomic<qint64> m_done{0};
};

} // namespace

void SearchDuplicates(QPromise<DuplicatesOutcome>& promise, const std::vector<std::string>& paths)
{
    // A path that stands twice is one file, opened once.
    std::unordered_map<std::string_view, std::size_t> firstRowOfPath;
    std::vector<std::size_t> firstRows;
    std::vector<std::size_t> firstRowOf(paths.size());
    for (std::size_t row = 0; row < paths.size(); ++row) {
        const auto [at, added] = firstRowOfPath.emplace(paths[row], row);
        firstRowOf[row] = at->second;
        if (added)
            firstRows.push_back(row);
    }

    const int files = static_cast<int>(firstRows.size());
    promise.setProgressRange(0, 2 * kStepSpan);
    StepProgress inspected(promise, 0, files,
                           QCoreApplication::translate("DuplicatesJob", "Reading the tags of %n files", nullptr, files));
    std::vector<EntryFacts> facts(paths.size());
    const std::function<bool()> notCancelled = [&promise] { return !promise.isCanceled(); };
    QtConcurrent::blockingMap(firstRows, [&](std::size_t& row) {
        if (promise.isCanceled())
            return;
        facts[row] = InspectEntry(static_cast<int>(row), paths[row], notCancelled);
        inspected.add(1);
    });
    if (promise.isCanceled())
        return;
    DuplicatesOutcome outcome;
    for (std::size_t row = 0; row < paths.size(); ++row) {
        if (firstRowOf[row] != row) {
            facts[row] = facts[firstRowOf[row]];
            facts[row].row = static_cast<int>(row);
        }
        if (!facts[row].readable)
            ++outcome.missing;
    }

    // The files of a size that another file has: their first pieces, then the rest of those
    // whose first pieces match another's.
    std::vector<std::size_t> toDigest = EntriesToDigest(facts);
    qint64 bytes = 0;
    for (const std::size_t index : toDigest)
        bytes += facts[index].size;
    const int digested = static_cast<int>(toDigest.size());
    StepProgress progress(
        promise, 1, bytes,
        QCoreApplication::translate("DuplicatesJob", "Comparing the contents of %n files of equal size", nullptr, digested));
    const auto keepGoing = [&progress](qint64 read) { return progress.add(read); };
    std::vector<ContentDigest> digests(toDigest.size(), InitialDigest());
    std::vector<char> read(toDigest.size(), 0);
    std::vector<std::size_t> positions(toDigest.size());
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    QtConcurrent::blockingMap(positions, [&](std::size_t& i) {
        if (promise.isCanceled())
            return;
        const EntryFacts& file = facts[toDigest[i]];
        read[i] = DigestFile(paths[toDigest[i]], 0, qMin(file.size, kDigestPiece), &digests[i], keepGoing) ? 1 : 0;
    });
    if (promise.isCanceled())
        return;

    std::map<std::tuple<std::int64_t, std::uint64_t, std::uint64_t>, int> sharedFirstPieces;
    for (std::size_t i = 0; i < toDigest.size(); ++i)
        if (read[i] != 0)
            ++sharedFirstPieces[{facts[toDigest[i]].size, digests[i].a, digests[i].b}];
    std::vector<std::size_t> rest;
    for (std::size_t i = 0; i < toDigest.size(); ++i) {
        const std::int64_t size = facts[toDigest[i]].size;
        if (read[i] == 0 || size <= kDigestPiece)
            continue;
        if (sharedFirstPieces[{size, digests[i].a, digests[i].b}] > 1) {
            rest.push_back(i);
        } else {
            // Its first piece is its own: no other file can be equal, and it is left undigested.
            read[i] = 0;
            progress.add(size - kDigestPiece);
        }
    }
    QtConcurrent::blockingMap(rest, [&](std::size_t& i) {
        if (promise.isCanceled())
            return;
        read[i] = DigestFile(paths[toDigest[i]], kDigestPiece, facts[toDigest[i]].size, &digests[i], keepGoing) ? 1 : 0;
    });
    if (promise.isCanceled())
        return;
    for (std::size_t i = 0; i < toDigest.size(); ++i)
        if (read[i] != 0)
            facts[toDigest[i]].digest = digests[i];

    outcome.groups = GroupDuplicates(facts);
    outcome.searched = paths;
    promise.addResult(std::move(outcome));
}

DuplicatesJob::DuplicatesJob(QObject* parent) : QObject(parent)
{
    using Watcher = QFutureWatcher<DuplicatesOutcome>;
    connect(&m_watcher, &Watcher::progressRangeChanged, this, &DuplicatesJob::progressRangeChanged);
    connect(&m_watcher, &Watcher::progressValueChanged, this, &DuplicatesJob::progressValueChanged);
    connect(&m_watcher, &Watcher::progressTextChanged, this, &DuplicatesJob::progressTextChanged);
    connect(&m_watcher, &Watcher::finished, this, &DuplicatesJob::workerDone);
}

// The worker holds only its own copies, so it may finish its piece after the job is gone.
DuplicatesJob::~DuplicatesJob()
{
    cancel();
}

void DuplicatesJob::start(std::vector<std::string> paths)
{
    cancel();
    m_running = true;
    m_watcher.setFuture(QtConcurrent::run(SearchDuplicates, std::move(paths)));
}

void DuplicatesJob::cancel()
{
    if (!m_running)
        return;
    m_running = false;
    m_watcher.cancel();
}

void DuplicatesJob::workerDone()
{
    // A late signal of a search that was cancelled, or of one before the search now running.
    if (!m_running || !m_watcher.isFinished())
        return;
    m_running = false;
    QFuture<DuplicatesOutcome> future = m_watcher.future();
    if (future.isCanceled() || future.resultCount() == 0)
        return;
    emit finished(future.takeResult());
}
