/*
 * Makes a playlist's three totals captions from translated format texts.
 */
#include "playlisttotals.h"

#include <QCoreApplication>

PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep)
{
    // Seconds and bytes are formatted with the given separators; the track count goes in as a
    // plain integer.
    return {QCoreApplication::translate("frmPlaylist", "Playlist Time: %1")
                .arg(QString::fromStdString(FormatTotalTime(totals.seconds, sep))),
            QCoreApplication::translate("frmPlaylist", "Playlist Size: %1")
                .arg(QString::fromStdString(FormatTotalSize(totals.bytes, sep))),
            QCoreApplication::translate("frmPlaylist", "Tracks: %1").arg(tracks)};
}
