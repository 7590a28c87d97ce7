#pragma once

// Reading and saving the lists folder's playlist files (ListsFormat) with the reasons of a
// failure as text for the user.

#include "listsformat.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// ListsFormat::write; false when the device refused a write or an entry holds a CR.
bool WritePlaylist(QIODevice& device, const QByteArrayList& entries);

// ListsFormat::readLines. Returns why the file could not be read (a failed read, or a line
// longer than kLongestPlaylistLine) as text for the user; empty otherwise.
QString ReadPlaylistLines(QIODevice& device, const std::function<bool(QByteArrayView line)>& take);

// The reason of a failed read, as text for the user.
QString ReadFailureText(const ListsFormat::ReadStatus& status);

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
