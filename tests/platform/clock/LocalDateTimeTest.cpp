/*
 * Checks the calendar arithmetic of LocalDateTime against known day numbers and dates, in both
 * directions, and then the fake clock that moves such a date by seconds or days.
 */
#include "platform/clock/LocalDateTime.h"

#include <gtest/gtest.h>

#include "platform/clock/FakeTrustedClock.h"

namespace platform {
namespace {

TEST(LocalDateTimeTest, DayNumbersCountCalendarDays) {
    struct Case {
        LocalDateTime date;
        int64_t dayNumber;
    };
    // Day 0 is 1970-01-01. For 2024-02-29, 54 years of 365 days give 19710, 13 leap days make
    // 19723, and 59 days into the year give 19782.
    const Case cases[] = {
        {{1970, 1, 1}, 0},
        {{1970, 1, 1, 23, 59, 59}, 0},  // the time of day does not count
        {{1969, 12, 31}, -1},
        {{2000, 3, 1}, 11017},
        {{2024, 2, 29}, 19782},
        {{2026, 12, 29}, 20816},
        {LocalDateTime::Earliest(), -719162},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.date.DayNumber(), c.dayNumber) << c.date.year << "-" << c.date.month;
        EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(c.date.SecondsSinceEpoch()), c.date);
    }
    // Times before 1970 round down to the earlier day, not towards zero.
    EXPECT_EQ(LocalDateTime::FromSecondsSinceEpoch(-1), (LocalDateTime{1969, 12, 31, 23, 59, 59}));
}

TEST(LocalDateTimeTest, ValidityKnowsLeapYearsAndMonthLengths) {
    EXPECT_TRUE((LocalDateTime{2024, 2, 29}).IsValid());
    // 2000 is a leap year because 400 divides it; 1900 is divisible by 100 but not by 400.
    EXPECT_TRUE((LocalDateTime{2000, 2, 29}).IsValid());
    EXPECT_FALSE((LocalDateTime{1900, 2, 29}).IsValid());
    EXPECT_FALSE((LocalDateTime{2026, 2, 29}).IsValid());
    EXPECT_FALSE((LocalDateTime{2026, 4, 31}).IsValid());
    EXPECT_FALSE((LocalDateTime{2026, 13, 1}).IsValid());
    EXPECT_FALSE((LocalDateTime{0, 1, 1}).IsValid());
    EXPECT_FALSE((LocalDateTime{2026, 1, 1, 24, 0, 0}).IsValid());
    EXPECT_TRUE(LocalDateTime::Earliest().IsValid());
}

TEST(FakeTrustedClockTest, AdvancesAcrossMidnightAndYearEnd) {
    FakeTrustedClock clock({2026, 12, 31, 23, 59, 0});
    clock.Advance(120);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2027, 1, 1, 0, 1, 0}));
    // Moving by days keeps the time of day.
    clock.AdvanceDays(-1);
    EXPECT_EQ(clock.Now(), (LocalDateTime{2026, 12, 31, 0, 1, 0}));
}

}  // namespace
}  // namespace platform
