#pragma once

#include "clsMP3time.h"
#include "totalspass.h"

#include <string>
#include <vector>

// The totals of a pass done the plain way, one analyser and one file after another; every
// running sum is kept, the last being the pass's result.
inline std::vector<RunningTotals> SerialTotals(const std::vector<std::string>& paths)
{
    clsMP3time analyser;
    RunningTotals totals;
    std::vector<RunningTotals> running;
    for (const std::string& path : paths) {
        analyser.FileName(path);
        analyser.refresh();
        AddToTotals(totals, analyser);
        running.push_back(totals);
    }
    return running;
}
