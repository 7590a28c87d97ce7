#pragma once

#include <QChar>
#include <QString>

// What the user chose for an export into a folder (a USB stick, a phone's card, a synced copy).
struct ExportOptions {
    // How a playlist-only export names a track.
    enum class Lines { Relative, FromRoot };

    QString folder;            // the target folder, as the folder dialog gave it
    QString playlistName;      // without extension; empty gives "Playlist"
    bool copyTracks = true;    // off: only the playlist, naming the tracks where they are
    bool numbered = true;      // "01 - name.mp3" in playlist order
    bool crlf = true;
    bool utf8 = false;         // ".m3u8" in UTF-8 instead of ".m3u" with the names' own bytes
    Lines lines = Lines::Relative;
    QString rootFolder;        // the local folder that the device sees as its root
    QString rootPrefix;        // how the device names that folder: "/sdcard/Music/", "a:\Music\", "/"
    QChar separator = QLatin1Char('/');
};
