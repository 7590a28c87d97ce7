#pragma once

#include "exportoptions.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

// The lines of a playlist written without copies, for a device that holds the music already.
// Paths are taken as the user sees them: nothing is resolved through symbolic links.

// Why a track gets no line.
enum class LineProblem { None, OtherVolume, OutsideRoot, LineBreak, SeparatorInName, NotUtf8 };

struct TrackLine {
    QByteArray text;
    LineProblem problem = LineProblem::None;
};

// How the lines of one export are made; roots are the mount points (or drives) of the system.
struct LineRules {
    ExportOptions::Lines lines = ExportOptions::Lines::Relative;
    std::string folder;        // the playlist's folder
    std::string root;          // FromRoot: the local folder the device sees as its root
    QByteArray prefix;         // FromRoot: the device's path of that folder, encoded for the playlist
    char separator = '/';
    bool utf8 = false;
    std::vector<std::string> roots;
};

// The mount points (on Windows the drives and shares) the system has now.
std::vector<std::string> VolumeRoots();

// The rules options give, with the system's volumes.
LineRules LineRulesFor(const ExportOptions& options, std::vector<std::string> roots);

// The volume path lies on: the longest of roots that holds it, or "" when none does.
std::string VolumeOf(const std::string& path, const std::vector<std::string>& roots);

// True when every path lies on the volume of folder, so relative lines can name them all.
bool AllOnVolumeOf(const std::vector<std::string>& paths, const std::string& folder,
                   const std::vector<std::string>& roots);

// The line for track, or why there is none.
TrackLine LineForTrack(const std::string& track, const LineRules& rules);

// A reason for the user, as a short clause.
QString LineProblemText(LineProblem problem);

// Why a prefix typed for the device cannot start lines; empty when it can.
QString RootPrefixProblem(const QString& prefix);
