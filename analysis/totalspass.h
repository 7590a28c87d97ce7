#pragma once

#include <functional>
#include <string>
#include <vector>

class clsMP3time;

struct RunningTotals {
    double seconds = 0;
    double bytes = 0;
};

// Adds one analysed file, whatever its refresh gave: a failed file adds what it reports.
void AddToTotals(RunningTotals& totals, const clsMP3time& analyser);

// One totals pass with one analyser. afterEachFile gets the running sums after every file
// and returns false to abandon the pass. Returns true when every file was done, with the
// final sums in *finalTotals; the caller then writes its labels once more.
bool RunTotalsPass(const std::vector<std::string>& paths,
                   const std::function<bool(const RunningTotals&)>& afterEachFile,
                   RunningTotals* finalTotals);
