#include "totalsjob.h"

#include <QPointer>

TotalsJob::TotalsJob(std::vector<std::string> paths, QObject* parent) : QObject(parent), m_paths(std::move(paths))
{
    // A zero timer fires once per turn of the event loop, after the events already waiting.
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &TotalsJob::step);
}

void TotalsJob::start()
{
    m_next = 0;
    m_totals = {};
    m_timer.start();
}

void TotalsJob::step()
{
    const QPointer<TotalsJob> self(this);
    if (m_next < m_paths.size()) {
        m_analyser.FileName(m_paths[m_next++]);
        m_analyser.refresh();
        AddToTotals(m_totals, m_analyser);
        emit progressed(m_totals);
        // A receiver may end the job by destroying it.
        if (!self || m_next < m_paths.size())
            return;
    }
    m_timer.stop();
    emit finished(m_totals);
}
