/*
 * Turns seconds, byte counts and day values into display text using the caller's separators.
 * FormatTotalTime prints the whole days, then passes the same seconds, converted to days, to
 * FormatTimeOfDay. FormatTotalSize and FormatGrouped both use Grouped for the thousands
 * separators, and WholeDigits prints doubles too large for integer types. Every function treats
 * non-finite input as zero.
 */
#include "displayformat.h"

#include "internal/datevalue.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// The decimal digits of a non-negative whole number held in a double, of any magnitude.
std::string WholeDigits(double whole)
{
    // 400 characters is more than the 309 digits of the largest finite double in fixed notation.
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
    return std::string(digits, result.ptr);
}

std::string Grouped(const std::string& digits, const std::string& group)
{
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 * group.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes before each position where the number of remaining digits is a multiple
        // of three. For "1234567" that is before indexes 1 and 4, giving "1,234,567".
        if (i != 0 && (digits.size() - i) % 3 == 0)
            out += group;
        out += digits[i];
    }
    return out;
}

std::string TwoDigits(long long value)
{
    // value must be between 0 and 99; larger values give characters that are not digits.
    const char text[2] = {static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
    return std::string(text, 2);
}

} // namespace

std::string FormatTotalTime(double totalSeconds, const DisplaySeparators& sep)
{
    const double days = std::isfinite(totalSeconds) ? std::trunc(totalSeconds / 86400) : 0;
    std::string text;
    if (days < 0)
        text += '-';
    text += WholeDigits(std::fabs(days));
    text += sep.time;
    return text + FormatTimeOfDay(SecondsToDays(totalSeconds), sep);
}

std::string FormatTotalSize(double totalBytes, const DisplaySeparators& sep)
{
    if (!std::isfinite(totalBytes))
        totalBytes = 0;
    const bool negative = totalBytes < 0;
    const double bytes = std::fabs(totalBytes);
    std::string whole;
    unsigned hundredths = 0;
    if (bytes == std::floor(bytes) && bytes < 9.0e16) {
        // Exact in integers: hundredths of a megabyte, halves away from zero.
        const std::uint64_t rounded = (static_cast<std::uint64_t>(bytes) * 100 + 524288) >> 20;
        whole = std::to_string(rounded / 100);
        hundredths = static_cast<unsigned>(rounded % 100);
    } else {
        const double rounded = std::round(bytes / 1048576.0 * 100.0);
        whole = WholeDigits(std::floor(rounded / 100));
        hundredths = static_cast<unsigned>(std::fmod(rounded, 100.0));
    }
    std::string text;
    // A value that rounds to zero prints no minus sign.
    if (negative && (whole != "0" || hundredths != 0))
        text = "-";
    text += Grouped(whole, sep.group) + sep.decimal;
    // Trailing zeros are dropped. 0 hundredths prints nothing after the separator ("1. MB"), and
    // 50 hundredths prints "5".
    if (hundredths % 10 != 0)
        text += TwoDigits(hundredths);
    else if (hundredths != 0)
        text += static_cast<char>('0' + hundredths / 10);
    return text + " MB";
}

std::string FormatGrouped(double value, const DisplaySeparators& sep)
{
    if (!std::isfinite(value))
        value = 0;
    const double rounded = std::round(value);
    std::string text;
    if (rounded < 0)
        text += '-';
    text += Grouped(WholeDigits(std::fabs(rounded)), sep.group);
    return text;
}

std::string FormatTimeOfDay(double days, const DisplaySeparators& sep)
{
    // The time of day is the fraction of the day, to the nearest second.
    const double magnitude = std::isfinite(days) ? std::fabs(days) : 0;
    // Only the fractional part of the magnitude is used, so a negative value shows the time of its
    // absolute value. A result that rounds up to 86400 wraps to 00:00:00.
    long long secondOfDay = std::llround((magnitude - std::floor(magnitude)) * 86400.0);
    if (secondOfDay >= 86400)
        secondOfDay -= 86400;
    return TwoDigits(secondOfDay / 3600) + sep.time + TwoDigits(secondOfDay / 60 % 60) + sep.time
        + TwoDigits(secondOfDay % 60);
}
