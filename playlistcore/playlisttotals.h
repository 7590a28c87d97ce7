#pragma once

#include "displayformat.h"
#include "totalspass.h"

#include <QString>

struct PlaylistTotalsCaptions {
    QString time;
    QString size;
    QString tracks;
};

// "Playlist Time: %1", "Playlist Size: %1" and "Tracks: %1" with the figures put in.
PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep);
