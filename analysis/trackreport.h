#pragma once

#include "displayformat.h"

#include <string>

class clsMP3time;

// The thirteen CRLF-terminated lines of the Track Stats box for an analysed file.
std::string TrackStatsReport(const clsMP3time& analyser, const std::string& displayName,
                             const DisplaySeparators& sep);
// Analyses fullPath with a new analyser: the report, or "Data Not Available" on failure.
std::string TrackStatsText(const std::string& fullPath, const std::string& displayName,
                           const DisplaySeparators& sep);
