#pragma once

#include "displayformat.h"
#include "totalspass.h"

#include <QString>

struct PlaylistTotalsCaptions {
    QString time;
    QString size;
    QString tracks;
};

// "Playlist Time: ", "Playlist Size: " and "Tracks: " with the figures after them.
PlaylistTotalsCaptions MakePlaylistTotalsCaptions(const RunningTotals& totals, int tracks,
                                                  const DisplaySeparators& sep);
