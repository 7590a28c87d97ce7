#include "totalsjob.h"

#include <QPointer>

TotalsJob::TotalsJob(std::vector<std::string> paths, QObject* parent) : QObject(parent), m_paths(std::move(paths))
{
    // A zero timer fires once per turn of the event loop, after the events already waiting.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TotalsJob::step);
}

// The reads end (and their threads are joined) before the timer and the object go.
TotalsJob::~TotalsJob() = default;

void TotalsJob::start()
{
    m_totals = {};
    m_running = true;
    ReadAheadOptions options;
    // From a worker thread: a queued call, which Qt drops if the job is gone by then.
    options.onResultReady = [this] { QMetaObject::invokeMethod(this, &TotalsJob::wake, Qt::QueuedConnection); };
    m_reads = std::make_unique<ReadAhead>(m_paths, std::move(options));
    m_timer.start();
}

void TotalsJob::wake()
{
    if (m_running && !m_timer.isActive())
        m_timer.start();
}

void TotalsJob::step()
{
    ReadAheadResult result;
    if (m_reads->tryNext(result)) {
        // The result is not examined: a failed file adds whatever it reports (0 seconds).
        AddToTotals(m_totals, result.analyser);
        const QPointer<TotalsJob> self(this);
        emit progressed(m_totals);
        // A receiver may end the job by destroying it.
        if (!self)
            return;
    } else if (!m_reads->atEnd()) {
        // Nothing ready yet: the read-ahead wakes the job when there is.
        m_timer.stop();
        return;
    }
    if (!m_reads->atEnd())
        return;
    m_timer.stop();
    m_running = false;
    emit finished(m_totals);
}
