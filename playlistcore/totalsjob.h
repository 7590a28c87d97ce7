#pragma once

#include "readahead.h"
#include "totalspass.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

// A totals pass as a job on the event loop. Worker threads read the files a little ahead;
// each turn of the loop the job sums, in list order, every result that is ready, for a
// millisecond or two at most, so the window answers between any two turns. Destroying the
// job ends the pass and its reads; nothing of it runs afterwards.
class TotalsJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TotalsJob)
public:
    explicit TotalsJob(std::vector<std::string> paths, QObject* parent = nullptr);
    // The files as a folder and names shared with their holder, such as a listing.
    explicit TotalsJob(ReadAheadFiles files, QObject* parent = nullptr);
    ~TotalsJob() override;

    void start();
    bool isRunning() const { return m_running; }

signals:
    // The running sums, at the screen's pace: when the first files are in, then at most once
    // per frame while they grow, and with the final sums just before finished().
    void progressed(const RunningTotals& totals);
    // Once, after the last file (at once for an empty list).
    void finished(const RunningTotals& totals);

private:
    void step();
    void wake();
    // Emits progressed when the sums changed since it last did; false when a receiver ended the job.
    bool showSums();

    ReadAheadFiles m_files;
    std::unique_ptr<ReadAhead> m_reads;
    RunningTotals m_totals;
    // Fires once per turn of the loop while results are waiting.
    QTimer m_turn;
    // Single-shot, one frame: while it runs, new sums wait for it.
    QTimer m_frame;
    bool m_unshown = false;
    bool m_running = false;
};
