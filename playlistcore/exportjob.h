#pragma once

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

// Copying a playlist's files into a folder (a USB stick, say) with a playlist that names the copies.

struct ExportOptions {
    QString folder;            // the target folder, as the folder dialog gave it
    QString playlistName;      // without extension; empty gives "Playlist"
    bool numbered = true;      // "01 - name.mp3" in playlist order
    bool crlf = true;
    bool utf8 = false;         // ".m3u8" in UTF-8 instead of ".m3u" with the names' own bytes
};

struct ExportCopy {
    enum State { Copy, Present, Clash };
    std::string source;
    QString name;              // in the target folder
    qint64 size = 0;
    State state = Copy;        // Present: a file of that name and size is there already
};

struct ExportPlan {
    std::vector<ExportCopy> copies;     // one per file to be in the folder, in playlist order
    std::vector<int> lines;             // for each line of the exported playlist, its copy
    std::vector<std::string> missing;   // entries left out because their files are missing
    qint64 bytesToCopy = 0;
    int clashes() const;
};

// What an export of paths into options.folder will do; looks at the sources and the folder.
ExportPlan PlanExport(const std::vector<std::string>& paths, const ExportOptions& options);

// The playlist file's name in the target folder.
QString ExportPlaylistFileName(const ExportOptions& options);

// Text for the user when the target has less free space than the copies need; empty otherwise.
QString SpaceShortfall(const ExportPlan& plan, const QString& folder);

struct ExportResult {
    int copied = 0;
    int kept = 0;                 // already there with the same size
    qint64 bytesCopied = 0;
    QStringList missing;          // entries whose files are missing
    QStringList leftOut;          // a different file of the name is there and was kept
    QStringList unreadable;       // sources that could not be read
    bool cancelled = false;
    QString error;                // what stopped the copying (a full or removed device)
    QString folder;
    QString playlistFile;         // empty when the playlist could not be written
    int playlistLines = 0;
    QString playlistError;
};

// The closing message of an export.
QString ExportSummary(const ExportResult& result);

// The first names of a list, each on a line of its own, and how many more there are.
QString SummaryList(const QStringList& names);

// Where the system allows, a copy has no name until it is complete; tests turn this off to try
// the named part files other systems get.
void UseUnnamedCopies(bool on);

using ExportProgress = std::function<void(int filesDone, qint64 bytesDone)>;

// The whole export as the worker runs it: copies, then the playlist for what is in the folder.
// Clashes are replaced only when replaceClashes is true. Checks cancel between chunks.
ExportResult RunExport(const ExportPlan& plan, const ExportOptions& options, bool replaceClashes,
                       const std::atomic<bool>& cancel, const ExportProgress& progress = {});

// Runs an export on a worker thread, reporting progress back by queued signals.
class ExportJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ExportJob)
public:
    explicit ExportJob(QObject* parent = nullptr);
    ~ExportJob() override;

    void start(ExportPlan plan, ExportOptions options, bool replaceClashes);
    void cancel() { m_cancel = true; }
    bool isRunning() const { return m_watcher.isRunning(); }

signals:
    void progress(int filesDone, int filesTotal, qint64 bytesDone, qint64 bytesTotal);
    void finished(const ExportResult& result);

private:
    QFutureWatcher<ExportResult> m_watcher;
    std::atomic<bool> m_cancel{false};
};
