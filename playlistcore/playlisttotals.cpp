#include "playlisttotals.h"

#include <QCoreApplication>

PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep)
{
    return {QCoreApplication::translate("frmPlaylist", "Playlist Time: ")
                + QString::fromStdString(FormatTotalTime(totals.seconds, sep)),
            QCoreApplication::translate("frmPlaylist", "Playlist Size: ")
                + QString::fromStdString(FormatTotalSize(totals.bytes, sep)),
            QCoreApplication::translate("frmPlaylist", "Tracks: ") + QString::number(tracks)};
}
