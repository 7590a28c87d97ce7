#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QIODevice;

// Playlists written by other players, dropped on a playlist: the entries they name, as paths.

struct ImportedPlaylist {
    std::vector<std::string> paths;   // in the playlist's order
    int missing = 0;                  // entries kept as given because no file was found
    int skipped = 0;                  // web addresses and entries that are not MP3 files
    QStringList skippedExamples;      // the first few skipped lines with their reasons
    QString error;                    // not empty: the file could not be taken in, nothing is added
    bool cancelled = false;           // the read was stopped; error says so
};

// True for a name ending in ".m3u" or ".m3u8", in any letter case.
bool IsPlaylistFileName(const std::string& path);

// Reads a playlist from device with M3uFormat, looking up in the file system which way of
// reading each entry names a file. folder is the playlist's own folder, against which relative
// entries are resolved; utf8 is true for ".m3u8", whose lines are UTF-8 text.
ImportedPlaylist ReadForeignPlaylist(QIODevice& device, const std::string& folder, bool utf8);

// For a job that reads a large playlist: how far it is, and whether it is still wanted.
struct ImportControl {
    std::function<void(qint64 bytesRead, qint64 bytesTotal)> progress;   // after each piece
    std::function<bool()> cancelled;                                     // asked after each piece
};

// Opens path without blocking, refuses anything but a regular file of sensible size and text,
// and reads it as above.
ImportedPlaylist ImportPlaylistFile(const std::string& path);
ImportedPlaylist ImportPlaylistFile(const std::string& path, const ImportControl& control);

