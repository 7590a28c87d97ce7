#pragma once

#include <QString>
#include <QStringList>

// What an export did, and the closing message that tells the user.

struct ExportResult {
    enum Stop { Done, Cancelled, Refused, DeviceFull, TooLarge, Failed };
    bool copying = true;
    Stop stop = Done;
    QString stopName;             // the copy being written when the export stopped
    QString stopReason;           // Failed: the system's words
    int copied = 0;
    int kept = 0;                 // already there with the same size
    qint64 bytesCopied = 0;
    QStringList missing;          // entries whose files are missing
    QStringList leftOut;          // a different file of the name is there and was kept
    QStringList unreadable;       // sources that could not be read, each with its reason
    QStringList unlisted;         // playlist only: tracks no line can name, each with its reason
    QStringList changed;          // sources whose size changed during the export, as copied
    QString folder;
    QString playlistFile;         // empty when the playlist was not written
    int playlistLines = 0;
    QString playlistError;
    int keptPlaylistLines = -1;   // the playlist there was kept: it names this many tracks, more than this export could
    bool flushed = false;         // everything is on the device
    QString flushError;

    bool stopped() const { return stop != Done; }
    // True when the export did what was asked without a failure.
    bool complete() const { return stop == Done && playlistError.isEmpty() && flushed; }
};

// How an export stops when a write fails with errno error: a full device, a file too large for it, or another failure.
ExportResult::Stop StopForError(int error);

// The closing message of an export.
QString ExportSummary(const ExportResult& result);

// The first names of a list, each on a line of its own, and how many more there are.
QString SummaryList(const QStringList& names);
