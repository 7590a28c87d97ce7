/*
 * Builds the Track Stats text for one MP3 file. TrackStatsText points a new analyser at the path
 * and refreshes it, and only when that succeeds passes it to TrackStatsReport. TrackStatsReport
 * reads the analyser's values into CRLF-ended lines, formats sizes and times with the given
 * separators, and prints flags as True or False.
 */
#include "trackreport.h"

#include "clsMP3time.h"

#include <charconv>

namespace {

const char* BoolText(bool value)
{
    return value ? "True" : "False";
}

// The shortest decimal form of a double, never in exponent notation.
std::string ShortestNumber(double value, const std::string& decimal)
{
    char digits[400];
    // Fixed form without a precision gives the fewest digits that read back as the same double,
    // and 400 bytes hold the longest of these.
    const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed);
    std::string text(digits, result.ptr);
    // Only the point changes: 128.5 with a comma as decimal separator becomes "128,5".
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimal);
    return text;
}

} // namespace

std::string TrackStatsReport(const clsMP3time& analyser, const std::string& displayName,
                             const DisplaySeparators& sep)
{
    const char* const crlf = "\r\n";
    std::string report;
    report.reserve(400 + displayName.size());
    report += "Results:";
    report += crlf;
    report += displayName + crlf;
    // The byte count is divided as a double, so 1536 bytes give 1.5 before FormatGrouped applies
    // the separators.
    report += "Filesize: " + FormatGrouped(static_cast<double>(analyser.FileSize()) / 1024, sep) + " Kb" + crlf;
    report += "Length: " + std::to_string(analyser.seconds()) + " seconds ("
        + FormatTimeOfDay(analyser.Time(), sep) + ")" + crlf;
    report += "Version: " + analyser.VersionText() + " " + analyser.LayerText() + crlf;
    // A BitRate of 128000 prints as "128kb", and 320500 as "320.5kb" with the point swapped for
    // the locale's decimal.
    report += "Encoding: " + ShortestNumber(analyser.BitRate() / 1000.0, sep.decimal) + "kb "
        + std::to_string(analyser.Frames()) + " frames" + crlf;
    report += "Audio: " + std::to_string(analyser.Frequency()) + "hz " + analyser.ChannelModeText() + crlf;
    report += std::string("Padding: ") + BoolText(analyser.Padding()) + crlf;
    report += std::string("Private: ") + BoolText(analyser.PrivateBit()) + crlf;
    report += std::string("CRC Protection: ") + BoolText(analyser.CRCProtected()) + crlf;
    report += std::string("Copyrighted: ") + BoolText(analyser.Copyright()) + crlf;
    report += std::string("Original: ") + BoolText(analyser.Original()) + crlf;
    report += "Emphasis: " + analyser.EmphasisText() + crlf;
    return report;
}

std::string TrackStatsText(const std::string& fullPath, const std::string& displayName,
                           const DisplaySeparators& sep)
{
    clsMP3time analyser;
    analyser.FileName(fullPath);
    // A file that cannot be analysed gets the fixed text in place of the thirteen lines.
    if (!analyser.refresh())
        return "Data Not Available";
    return TrackStatsReport(analyser, displayName, sep);
}
