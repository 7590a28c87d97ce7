#pragma once

// Seconds to a date/time value (days); the factor sits just above 1/86400, so a whole number
// of seconds lands at or just after the exact second.
inline constexpr double kSecondsToDays = 1.15740740740741E-05;

inline constexpr double SecondsToDays(double seconds)
{
    return seconds * kSecondsToDays;
}
