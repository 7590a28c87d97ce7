#pragma once

#include "readahead.h"
#include "totalspass.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// A totals pass as a job on the event loop. Worker threads read the files a little ahead;
// the job takes one result each time the loop turns, in list order, so the window answers
// between any two files. Destroying the job ends the pass and its reads; nothing of it runs
// afterwards.
class TotalsJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TotalsJob)
public:
    explicit TotalsJob(std::vector<std::string> paths, QObject* parent = nullptr);
    ~TotalsJob() override;

    void start();
    bool isRunning() const { return m_running; }

signals:
    // The running sums after each file, in list order.
    void progressed(const RunningTotals& totals);
    // Once, after the last file (at once for an empty list).
    void finished(const RunningTotals& totals);

private:
    void step();
    void wake();

    std::vector<std::string> m_paths;
    std::unique_ptr<ReadAhead> m_reads;
    RunningTotals m_totals;
    QTimer m_timer;
    bool m_running = false;
};
