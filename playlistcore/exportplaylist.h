#pragma once

#include "exportoptions.h"

#include <QByteArray>

#include <vector>

class QIODevice;

// The playlist an export writes beside the copies (or for the tracks where they are).

// Writes lines through the one writer of other players' playlists, with the line end and
// encoding options chose; false when the device fails or a line cannot be written.
bool WriteExportPlaylist(QIODevice& device, const std::vector<QByteArray>& lines, const ExportOptions& options);

// How many tracks a playlist names: its lines that are neither empty nor tags or comments.
int CountPlaylistTracks(QIODevice& device);
