#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A calendar date and a time of day on the proleptic Gregorian calendar, with no time zone
// attached (the trusted clock gives the device's local time). Plain value; no validation on
// construction, see IsValid.
struct LocalDateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..DaysInMonth
    int hour = 0;
    int minute = 0;
    int second = 0;

    // 0001-01-01 00:00:00, the earliest value a claim date can take.
    static constexpr LocalDateTime Earliest() { return {}; }

    // Days since 1970-01-01 of this date (negative before it); the time of day is ignored, so
    // the difference of two day numbers counts calendar days, not 24-hour periods.
    int64_t DayNumber() const;
    // Seconds since 1970-01-01 00:00:00 on the same calendar, reading the fields as they are.
    int64_t SecondsSinceEpoch() const;
    // The inverse of SecondsSinceEpoch.
    static LocalDateTime FromSecondsSinceEpoch(int64_t seconds);

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);  // 0 for a month outside 1..12
    // Year 1..9999, an existing day of its month, and a time of day within 00:00:00..23:59:59.
    bool IsValid() const;

    constexpr auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace platform
