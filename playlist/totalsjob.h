#pragma once

#include "clsMP3time.h"
#include "totalspass.h"

#include <QObject>
#include <QTimer>

#include <string>
#include <vector>

// A totals pass as a job on the event loop: it takes one file each time the loop turns, so
// the window answers between any two files. Destroying the job ends the pass; nothing of it
// runs afterwards.
class TotalsJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TotalsJob)
public:
    explicit TotalsJob(std::vector<std::string> paths, QObject* parent = nullptr);

    void start();
    bool isRunning() const { return m_timer.isActive(); }
    const RunningTotals& totals() const { return m_totals; }

signals:
    // The running sums after each file, in list order.
    void progressed(const RunningTotals& totals);
    // Once, after the last file (at once for an empty list).
    void finished(const RunningTotals& totals);

private:
    void step();

    std::vector<std::string> m_paths;
    std::size_t m_next = 0;
    RunningTotals m_totals;
    clsMP3time m_analyser;
    QTimer m_timer;
};
