#pragma once

#include "dropjob.h"

#include <QString>

// What taking in a drop did to the list, counted on the list itself.
struct TakeInCounts {
    int named = 0;   // tracks the drop stood for, doubles among them included
    int added = 0;   // what the list gained
    int moved = 0;   // entries that were there already and now stand at the drop line
    int leftOut() const { return named - added - moved; }
};

// The message after a drop, or an empty one when there is nothing to say: a drop of tracks that
// all went in, as Add, says nothing; playlists, moves and a drop that adds nothing are told.
QString TakeInMessage(const TakeInCounts& counts, const std::vector<DroppedPlaylist>& playlists);
