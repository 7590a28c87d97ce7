#pragma once

#include "exportoptions.h"

#include <QByteArray>

#include <vector>

class QIODevice;

// The playlist an export writes beside the copies (or for the tracks where they are).

// Writes lines, each with the line end options chose; false when the device fails.
bool WriteExportPlaylist(QIODevice& device, const std::vector<QByteArray>& lines, const ExportOptions& options);

// How many tracks a playlist names: its lines that are neither empty nor tags or comments.
int CountPlaylistTracks(QIODevice& device);
