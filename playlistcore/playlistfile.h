#pragma once

// The M3U playlist file: one entry per line, each line ended by CR LF, with no header. A
// line is a path's own bytes, never decoded, so it names its file whatever its encoding.

#include <QByteArrayList>
#include <QString>
#include <QStringList>

class QIODevice;

// Writes every entry, the last one included, followed by CR LF. False when the device
// refused a write.
bool WritePlaylist(QIODevice& device, const QByteArrayList& entries);

// Reads to the end. A line ends at CR, and an LF right after that CR belongs to the line
// end; any other LF is part of the text. The last line needs no line end.
QByteArrayList ReadPlaylist(QIODevice& device);

struct PlaylistReadResult {
    QByteArrayList entries;
    QString error;   // empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

// Reads only a regular file, and never waits on a FIFO or a device for data: anything else
// fails as a missing file does.
PlaylistReadResult ReadPlaylistFile(const QString& path);

struct PlaylistSaveResult {
    QStringList written;   // the files written, in order
    QString failedPath;    // the file that could not be written, if any
    QString error;
    bool ok() const { return failedPath.isEmpty(); }
};

// Replaces the file at path as a whole: when any step fails, the file that was there
// before stays as it was.
PlaylistSaveResult SavePlaylistFile(const QString& path, const QByteArrayList& entries);

// Writes the chosen file and, unless listsDir + fileTitle is that same text, a copy of it
// in the lists folder (listsDir ends with a separator). Stops at the first file that fails.
PlaylistSaveResult SavePlaylistWithCopy(const QString& chosenPath, const QString& fileTitle,
                                        const QString& listsDir, const QByteArrayList& entries);
