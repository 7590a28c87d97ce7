#pragma once

#include "playlistfile.h"

#include <QString>

// What went wrong with a playlist save, naming the file that failed, why, and what was saved.
QString SaveFailureText(const PlaylistSaveResult& result);
