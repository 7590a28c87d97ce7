#include "playlisttotals.h"

#include <QCoreApplication>

PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("frmPlaylist", text); };
    return {tr("Playlist Time: ") + QString::fromStdString(FormatTotalTime(totals.seconds, sep)),
            tr("Playlist Size: ") + QString::fromStdString(FormatTotalSize(totals.bytes, sep)),
            tr("Tracks: ") + QString::number(tracks)};
}
