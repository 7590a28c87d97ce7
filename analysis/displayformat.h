#pragma once

#include <string>

// The user's locale separators; the defaults are those of an English locale.
struct DisplaySeparators {
    std::string group = ",";
    std::string decimal = ".";
    std::string time = ":";
};

// "d:hh:mm:ss" with the locale's time separator in all three places (0:01:02:05).
std::string FormatTotalTime(double totalSeconds, const DisplaySeparators& sep);
// Megabytes as "###,###,###,##0.##" plus " MB" (4.77 MB, 1. MB, 1,024. MB).
std::string FormatTotalSize(double totalBytes, const DisplaySeparators& sep);
// A whole number rounded half away from zero and grouped in threes ("3,906").
std::string FormatGrouped(double value, const DisplaySeparators& sep);
// The time of day of a date/time value (days) as hh:mm:ss, wrapping at 24 hours.
std::string FormatTimeOfDay(double days, const DisplaySeparators& sep);
