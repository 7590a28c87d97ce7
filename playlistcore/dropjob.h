#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

// What one dropped playlist gave.
struct DroppedPlaylist {
    QString name;                 // the file's name, to show
    QString error;                // not empty: nothing was taken from it
    int entries = 0;
    int missing = 0;              // kept although no file was found
    int skipped = 0;
    QStringList skippedExamples;
};

// The tracks a drop stands for: files as they are, each folder's MP3 files in track-list order
// and then its sub-folders' (hidden ones left out, a folder reached twice counted once), and
// each playlist's entries.
struct DropExpansion {
    std::vector<std::string> paths;
    int named = 0;   // tracks the drop named, doubles among them included
    std::vector<DroppedPlaylist> playlists;
};

// keepGoing is asked after each folder and each dropped path with how many dropped paths are
// done; false stops the expansion. dropDoubles keeps the first of equal paths only.
DropExpansion ExpandDrop(const std::vector<std::string>& dropped, bool dropDoubles,
                         const std::function<bool(int done)>& keepGoing = {});

// Expands a drop on a worker thread. A new start, a cancel or the job's end stops an expansion
// under way at its next folder or path, without waiting for it; its result is never delivered.
class DropJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DropJob)
public:
    explicit DropJob(QObject* parent = nullptr);
    ~DropJob() override;

    void start(std::vector<std::string> dropped, bool dropDoubles);
    void cancel();
    bool isRunning() const { return m_running; }
    DropExpansion takeResult();

signals:
    // Dropped paths done so far, of total.
    void progressed(int done, int total);
    void finished();

private:
    void workerDone();

    QFutureWatcher<DropExpansion> m_watcher;
    DropExpansion m_result;
    int m_total = 0;
    bool m_running = false;
};
