/*
 * Adds one analysed file's seconds and bytes to running totals.
 */
#include "totalspass.h"

#include "clsMP3time.h"

void AddToTotals(RunningTotals& totals, const clsMP3time& analyser)
{
    totals.seconds += analyser.seconds();
    totals.bytes += static_cast<double>(analyser.FileSize());
}
