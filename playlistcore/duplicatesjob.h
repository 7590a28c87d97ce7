#pragma once

#include "duplicates.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>

#include <string>
#include <vector>

struct DuplicatesOutcome {
    std::vector<DuplicateGroup> groups;
    // The paths searched, by row, to tell later which rows still name what they named.
    std::vector<std::string> searched;
    int missing = 0;     // entries left out because their files cannot be read
};

// The search itself, the worker's part of the job below: the entries' paths by row in, one
// outcome out unless the promise is cancelled.
void SearchDuplicates(QPromise<DuplicatesOutcome>& promise, const std::vector<std::string>& paths);

// Looks for the duplicates among a playlist's entries on worker threads: each entry's file is
// opened once for its size and tags, then the files that share a size are digested, first
// their first piece and, where that matches, the rest. A cancel or the job's end stops it;
// no outcome comes then.
class DuplicatesJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuplicatesJob)
public:
    explicit DuplicatesJob(QObject* parent = nullptr);
    ~DuplicatesJob() override;

    // The entries' paths, by row.
    void start(std::vector<std::string> paths);
    void cancel();
    bool isRunning() const { return m_running; }

signals:
    // What the search does now and how far it is, as the future reports them.
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int value);
    void progressTextChanged(const QString& text);
    void finished(const DuplicatesOutcome& outcome);

private:
    void workerDone();

    QFutureWatcher<DuplicatesOutcome> m_watcher;
    bool m_running = false;
};
