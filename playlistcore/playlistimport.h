#pragma once

#include <QString>
#include <QStringList>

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
};

// True for a name ending in ".m3u" or ".m3u8", in any letter case.
bool IsPlaylistFileName(const std::string& path);

// Reads the lines of a playlist from device. folder is the playlist's own folder, against which
// relative entries are resolved; utf8 is true for ".m3u8", whose lines are UTF-8 text.
ImportedPlaylist ReadForeignPlaylist(QIODevice& device, const std::string& folder, bool utf8);

// Opens path without blocking, refuses anything but a regular file of sensible size and text,
// and reads it as above.
ImportedPlaylist ImportPlaylistFile(const std::string& path);
