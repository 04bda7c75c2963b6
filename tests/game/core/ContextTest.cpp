/*
 * Checks how the daily reward is worked out from the stored claim date, the stored claim count and
 * the clock. A case writes the settings keys, calls GetLastTimeClaimed and reads the outcome from
 * Context's static fields. Those statics outlive a test, so the fixture puts the daily reward ones
 * back before each test.
 */
#include "game/core/Context.h"

#include <gtest/gtest.h>

#include <climits>

#include "CoreTestSupport.h"
#include "engine/storage/Settings.h"
#include "game/core/DateText.h"

namespace game {
namespace {

using engine::Settings;
using platform::LocalDateTime;

struct ContextTest : core_test::FreshInstall {};

// The fixture resets only the daily reward fields of Context. The others are seen as the process
// left them, so a test that changes one must restore it.
TEST_F(ContextTest, FieldsStartAsANewProcessExpects) {
    EXPECT_FALSE(Context::isOutPipe);
    EXPECT_TRUE(Context::pipeString.empty());
    EXPECT_EQ(Context::coinCollect, 0);
    EXPECT_EQ(Context::timeStartAds, 0.0f);
    EXPECT_EQ(Context::nextTimeFreeCoin, 0.0f);
    EXPECT_EQ(Context::indexRate, (std::vector<int>{3, 5, 7, 9, 12}));
    EXPECT_FALSE(Context::isInit);
    EXPECT_FALSE(Context::isRate);
    EXPECT_FALSE(Context::dependencyStatus.has_value());
    EXPECT_FALSE(Context::servicesInitialized);
    EXPECT_FALSE(Context::CallbackVideoSuccess);
    EXPECT_FALSE(Context::CallbackVideoFailed);
    EXPECT_FALSE(Context::hasDailyReward);
    EXPECT_EQ(Context::indexDailyGift, 0);
}

TEST_F(ContextTest, ADailyRewardOpensOnANewCalendarDay) {
    struct Case {
        const char* what;
        LocalDateTime now;
        const char* lastClaimed;  // null: never claimed
        int claims;               // -1: never claimed
        bool open;
        int index;
    };
    // An open reward shows the entry at the claim count, a closed one the entry just claimed: 7
    // claims and a new day give 7, 9 claims and the same day give 8. INT_MIN must give 0, as
    // taking one from it would overflow.
    const Case cases[] = {
        {"first start", {2026, 12, 29, 9, 0, 0}, nullptr, -1, true, 0},
        {"claimed today", {2026, 12, 29, 23, 59, 0}, "29/12/2026", 1, false, 0},
        {"claimed today, later week", {2026, 12, 29, 8, 0, 0}, "29/12/2026", 9, false, 8},
        {"a minute past midnight", {2026, 12, 30, 0, 1, 0}, "29/12/2026", 1, true, 1},
        {"two days later opens the next entry", {2026, 12, 31, 12, 0, 0}, "29/12/2026", 1, true, 1},
        {"across the year end", {2027, 1, 1, 0, 0, 0}, "31/12/2026", 7, true, 7},
        {"claim dated in the future", {2026, 12, 29, 12, 0, 0}, "02/01/2027", 3, false, 2},
        {"unparsable date counts as long ago", {2026, 12, 29, 12, 0, 0}, "2026-12-29", 4, true, 4},
        {"damaged count", {2026, 12, 29, 12, 0, 0}, "29/12/2026", INT_MIN, false, 0},
    };
    for (const Case& c : cases) {
        // A new store per case keeps "never claimed" true, because the keys of the previous case
        // would otherwise still be there.
        Settings::Bind(engine::SettingsStore::OpenInMemory());
        if (c.lastClaimed) Settings::SetString("LastTimeClaimed", c.lastClaimed);
        if (c.claims >= 0 || c.claims == INT_MIN) Settings::SetInt("IndexDailyGift", c.claims);
        clock->Set(c.now);
        // Starts from the opposite answer, so a call that leaves the flag alone fails.
        Context::hasDailyReward = !c.open;
        Context::GetLastTimeClaimed();
        EXPECT_EQ(Context::hasDailyReward, c.open) << c.what;
        EXPECT_EQ(Context::indexDailyGift, c.index) << c.what;
    }
}

TEST_F(ContextTest, TheClaimDateIsKeptOnlyWhenItIsExactlyDayMonthYear) {
    struct Case {
        const char* stored;
        LocalDateTime read;
    };
    // Rejected text must also replace the date from the case before: the empty string follows
    // 29/02/2024 and has to read as the earliest date.
    const LocalDateTime earliest = LocalDateTime::Earliest();
    const Case cases[] = {
        {"05/01/2026", {2026, 1, 5}}, {"29/02/2024", {2024, 2, 29}}, {"", earliest},
        {"5/1/2026", earliest},       {"29/02/2026", earliest},      {"31/04/2026", earliest},
        {"00/01/2026", earliest},     {"05/13/2026", earliest},      {"05/01/0000", earliest},
        {"05-01-2026", earliest},     {"05/01/2026 ", earliest},     {"+5/01/2026", earliest},
    };
    for (const Case& c : cases) {
        Settings::SetString("LastTimeClaimed", c.stored);
        Context::GetLastTimeClaimed();
        EXPECT_EQ(Context::lastTimeClaimReward, c.read) << '"' << c.stored << '"';
    }
    EXPECT_EQ(FormatDayMonthYear({2027, 3, 7, 23, 59, 59}), "07/03/2027");
    EXPECT_EQ(ParseDayMonthYear(FormatDayMonthYear({812, 11, 30})), (LocalDateTime{812, 11, 30}));
}

}  // namespace
}  // namespace game
