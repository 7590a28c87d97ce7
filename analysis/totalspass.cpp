#include "totalspass.h"

#include "clsMP3time.h"

void AddToTotals(RunningTotals& totals, const clsMP3time& analyser)
{
    totals.seconds += analyser.seconds();
    totals.bytes += static_cast<double>(analyser.FileSize());
}

bool RunTotalsPass(const std::vector<std::string>& paths,
                   const std::function<bool(const RunningTotals&)>& afterEachFile,
                   RunningTotals* finalTotals)
{
    clsMP3time analyser;
    RunningTotals totals;
    for (const std::string& path : paths) {
        analyser.FileName(path);
        analyser.refresh();
        AddToTotals(totals, analyser);
        if (afterEachFile && !afterEachFile(totals))
            return false;
    }
    if (finalTotals != nullptr)
        *finalTotals = totals;
    return true;
}
