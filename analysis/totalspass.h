#pragma once

class clsMP3time;

struct RunningTotals {
    double seconds = 0;
    double bytes = 0;
};

// Adds one analysed file, whatever its refresh gave: a failed file adds what it reports.
void AddToTotals(RunningTotals& totals, const clsMP3time& analyser);
