#include "game/core/Context.h"

#include <algorithm>
#include <cstdint>

#include "engine/storage/Settings.h"
#include "game/core/DateText.h"
#include "game/core/SettingsKeys.h"
#include "platform/clock/TrustedClock.h"

namespace game {

void Context::GetLastTimeClaimed() {
    hasDailyReward = false;
    const std::string stored = engine::Settings::GetString(SettingsKey::LastTimeClaimed, "");
    lastTimeClaimReward = ParseDayMonthYear(stored).value_or(platform::LocalDateTime::Earliest());
    const platform::LocalDateTime now = platform::TrustedClock::Current().Now();
    const int64_t days = now.DayNumber() - lastTimeClaimReward.DayNumber();
    const int claims = engine::Settings::GetInt(SettingsKey::IndexDailyGift, 0);
    if (days >= 1) {
        hasDailyReward = true;
        indexDailyGift = claims;
    } else {
        if (days < 0) {
            // A claim dated after today (the device clock was ahead when it was made) would keep
            // the calendar shut until that date, years away perhaps. It counts as today's claim
            // instead, so the next one opens tomorrow.
            engine::Settings::SetString(SettingsKey::LastTimeClaimed, FormatDayMonthYear(now));
        }
        // Already claimed today: today's entry is the one before the next. In 64 bits so a
        // damaged count at the bottom of the int range cannot wrap.
        indexDailyGift = static_cast<int>(std::max<int64_t>(int64_t{claims} - 1, 0));
    }
}

void Context::ClaimDailyReward() {
    hasDailyReward = false;
    ++indexDailyGift;
    engine::Settings::SetInt(SettingsKey::IndexDailyGift, indexDailyGift);
    const platform::LocalDateTime now = platform::TrustedClock::Current().Now();
    lastTimeClaimReward = now;
    engine::Settings::SetString(SettingsKey::LastTimeClaimed, FormatDayMonthYear(now));
}

}  // namespace game
