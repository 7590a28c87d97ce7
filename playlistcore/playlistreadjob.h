#pragma once

#include "playlistmodel.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

// A playlist file read for a list: its entries' paths, or why it could not be read.
struct PlaylistLoad {
    std::vector<std::string> paths;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Reads the entries of an opened playlist file to its end, keeping each line's bytes as it
// completes, so memory holds the paths and one piece of the file. keepGoing is asked
// every few thousand lines with the bytes read so far; false stops the read, and no entries
// are returned.
PlaylistLoad ReadPlaylistEntries(QIODevice& device, const std::function<bool(qint64 done)>& keepGoing = {});

// Reads one playlist file for a window. The file is opened at once, so a file that cannot be
// read says so before anything changes; a small one is read then too, a larger one on a
// worker thread that reports its progress, so the window answers meanwhile. A new start, a
// cancel or the job's end stops a read under way at its next piece, without waiting for it;
// its result is never delivered.
class PlaylistReadJob final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlaylistReadJob)
public:
    // Files up to this size are read by start() itself: that takes about a millisecond.
    static constexpr qint64 kReadAtOnce = 1024 * 1024;

    explicit PlaylistReadJob(QObject* parent = nullptr);
    ~PlaylistReadJob() override;

    // False, with the reason in *error, when the file cannot be opened or is no regular file.
    // Otherwise the result is ready at once (takeResult) unless isRunning(), and then comes
    // with finished().
    bool start(const QString& path, QString* error);
    void cancel();
    bool isRunning() const { return m_running; }
    PlaylistLoad takeResult();

signals:
    // Thousandths of the file read so far.
    void progressed(int permille);
    void finished();

private:
    void workerDone();

    QFutureWatcher<PlaylistLoad> m_watcher;
    PlaylistLoad m_result;
    bool m_running = false;
};
