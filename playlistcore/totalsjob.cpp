#include "totalsjob.h"

#include <QPointer>

#include <chrono>

namespace {

// Summing a warm result takes about a microsecond; this many keeps a turn well inside a frame.
constexpr auto kTurnBudget = std::chrono::milliseconds(2);
// Painting the figures faster than the screen shows them is work thrown away.
constexpr int kFrameMs = 16;

} // namespace

TotalsJob::TotalsJob(std::vector<std::string> paths, QObject* parent)
    : TotalsJob(ReadAheadFiles{{}, std::make_shared<const std::vector<std::string>>(std::move(paths))}, parent)
{
}

TotalsJob::TotalsJob(ReadAheadFiles files, QObject* parent) : QObject(parent), m_files(std::move(files))
{
    // A zero timer fires once per turn of the event loop, after the events already waiting.
    m_turn.setInterval(0);
    connect(&m_turn, &QTimer::timeout, this, &TotalsJob::step);
    m_frame.setSingleShot(true);
    m_frame.setInterval(kFrameMs);
    connect(&m_frame, &QTimer::timeout, this, &TotalsJob::showSums);
}

// The reads end (and their threads are joined) before the timers and the object go.
TotalsJob::~TotalsJob() = default;

void TotalsJob::start()
{
    m_totals = {};
    m_unshown = false;
    m_running = true;
    m_frame.stop();
    ReadAheadOptions options;
    // From a worker thread: a queued call, which Qt drops if the job is gone by then.
    options.onResultReady = [this] { QMetaObject::invokeMethod(this, &TotalsJob::wake, Qt::QueuedConnection); };
    // A second start shares the names again rather than copying them.
    m_reads = std::make_unique<ReadAhead>(m_files, std::move(options));
    m_turn.start();
}

void TotalsJob::wake()
{
    if (m_running && !m_turn.isActive())
        m_turn.start();
}

void TotalsJob::step()
{
    const auto deadline = std::chrono::steady_clock::now() + kTurnBudget;
    ReadAheadResult result;
    bool drained = true;
    while (m_reads->tryNext(result)) {
        // The result is not examined: a failed file adds whatever it reports (0 seconds).
        AddToTotals(m_totals, result.analyser);
        m_unshown = true;
        if (std::chrono::steady_clock::now() >= deadline) {
            drained = false;
            break;
        }
    }
    if (m_reads->atEnd()) {
        m_turn.stop();
        m_frame.stop();
        m_running = false;
        if (showSums())
            emit finished(m_totals);
        return;
    }
    // Nothing more ready: the read-ahead wakes the job when there is.
    if (drained)
        m_turn.stop();
    if (!m_frame.isActive())
        showSums();
}

bool TotalsJob::showSums()
{
    if (!m_unshown)
        return true;
    m_unshown = false;
    if (m_running)
        m_frame.start();
    const QPointer<TotalsJob> self(this);
    emit progressed(m_totals);
    // A receiver may end the job by destroying it.
    return !self.isNull();
}
