#include "totalspass.h"

#include "clsMP3time.h"

bool RunTotalsPass(const std::vector<std::string>& paths,
                   const std::function<bool(const RunningTotals&)>& afterEachFile,
                   RunningTotals* finalTotals)
{
    clsMP3time analyser;
    RunningTotals totals;
    for (const std::string& path : paths) {
        analyser.FileName(path);
        // The result is not examined: a failed file adds whatever it reports (0 seconds).
        analyser.refresh();
        totals.seconds += analyser.seconds();
        totals.bytes += static_cast<double>(analyser.FileSize());
        if (afterEachFile && !afterEachFile(totals))
            return false;
    }
    if (finalTotals != nullptr)
        *finalTotals = totals;
    return true;
}
