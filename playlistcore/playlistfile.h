#pragma once

// The M3U playlist file: one entry per line, each line ended by CR LF, with no header. A
// line is a path's own bytes, never decoded, so it names its file whatever its encoding.

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <climits>
#include <functional>

class QIODevice;

// Writes every entry, the last one included, followed by CR LF. False when the device
// refused a write.
bool WritePlaylist(QIODevice& device, const QByteArrayList& entries);

// The longest line a playlist holds: no path is longer, so a longer line means the file is
// no playlist, and reading stops there instead of filling memory with it.
#ifdef PATH_MAX
inline constexpr qsizetype kLongestPlaylistLine = PATH_MAX;
#else
inline constexpr qsizetype kLongestPlaylistLine = 32767 * 3;   // the longest path, in UTF-8
#endif

// Reads to the end in pieces, handing each line to take once it is whole. A line ends at CR,
// and an LF right after that CR belongs to the line end; any other LF is part of the text.
// The last line needs no line end. take returns false to stop. Returns why the file could not
// be read (a failed read, or a line longer than kLongestPlaylistLine); empty otherwise.
QString ReadPlaylistLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take);

struct PlaylistReadResult {
    QByteArrayList entries;
    QString error;   // empty when the file was read
    bool ok() const { return error.isEmpty(); }
};

PlaylistReadResult ReadPlaylist(QIODevice& device);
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
