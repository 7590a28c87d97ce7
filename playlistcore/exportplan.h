#pragma once

#include "exportlines.h"
#include "exportoptions.h"
#include "exportspace.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// What an export will do, worked out from the sources and the target folder before anything is written.

struct ExportCopy {
    enum State { Copy, Present, Clash };
    std::string source;
    QString name;              // in the target folder
    qint64 size = 0;
    State state = Copy;        // Present: a file of that name and size is there already
};

// An entry that gets no line, and why.
struct ExportLeftOut {
    std::string path;
    QString reason;
};

struct ExportPlan {
    std::vector<ExportCopy> copies;     // one per file to be in the folder, in playlist order
    std::vector<int> lines;             // for each line of the exported playlist, its copy
    std::vector<QByteArray> trackLines; // playlist only: the lines naming the tracks where they are
    std::vector<std::string> missing;   // entries left out because their files are missing
    std::vector<ExportLeftOut> unreadable; // entries whose paths name no file but a folder, a pipe or the like
    std::vector<ExportLeftOut> unlisted;   // playlist only: tracks no line can name
    qint64 bytesToCopy = 0;
    TargetSpace space;                  // of the target when the plan was made
    int clashes() const;
    // What the copies and the playlist take on a device that allocates whole units of unit bytes.
    qint64 bytesOnDevice(qint64 unit) const;
};

// What an export of paths into options.folder will do; looks at every source and at the folder.
// keepGoing is asked after each entry with how many are done; false stops the plan.
ExportPlan PlanExport(const std::vector<std::string>& paths, const ExportOptions& options,
                      const std::function<bool(int done)>& keepGoing = {});

// The playlist file's name in the target folder.
QString ExportPlaylistFileName(const ExportOptions& options);

// What is in folder under a copy's name now: nothing (Copy), the same size (Present), or another file (Clash).
ExportCopy::State StateInFolder(const QString& folder, const ExportCopy& copy);
