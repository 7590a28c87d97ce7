#pragma once

#include "exportplan.h"
#include "exportsummary.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Copying a playlist's files into a folder (a USB stick, say) with a playlist that names the
// copies, or writing only a playlist that names the tracks where the device has them.

// What the export asks of whoever runs it; each may be empty.
struct ExportSteps {
    std::function<bool()> keepGoing;                            // false cancels; asked between pieces
    std::function<void(int filesDone, qint64 bytesDone)> progress;
    std::function<void()> flushing;                             // the last flush onto the device begins
};

// The whole export as the worker runs it. Each copy is written without a name (or under a
// temporary one), its data flushed onto the device, and only then named, replacing a file of
// that name at once; clashes are replaced only when replaceClashes is true. The playlist names
// every copy that is there, and a stopped export leaves a playlist there that names more. Before
// it returns, everything written is flushed onto the device.
ExportResult RunExport(const ExportPlan& plan, const ExportOptions& options, bool replaceClashes,
                       const ExportSteps& steps = {});

// Plans and runs exports on worker threads; progress and results come back on this object's
// thread. A cancel or the job's end stops the worker at its next piece and never waits for it.
class ExportJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportJob)
public:
    explicit ExportJob(QObject* parent = nullptr);
    ~ExportJob() override;

    // planned() follows unless the plan is cancelled.
    void plan(std::vector<std::string> paths, ExportOptions options);
    // finished() follows, cancelled or not, with what is on the device.
    void run(ExportPlan plan, ExportOptions options, bool replaceClashes);
    void cancel();
    // From plan() or run() until planned() or finished() has been handled: a worker that is done
    // while its result still waits for this thread counts as running.
    bool isRunning() const { return m_planPending || m_outcome != nullptr; }

signals:
    void progressRange(int minimum, int maximum);
    void progressed(int value, const QString& text);
    void planned(const ExportPlan& plan);
    void finished(const ExportResult& result);

private:
    void runFinished();

    QFutureWatcher<ExportPlan> m_planning;
    QFutureWatcher<ExportResult> m_running;
    // A cancelled future drops its results, but the summary must still say what was written.
    std::shared_ptr<ExportResult> m_outcome;
    bool m_planPending = false;
};
