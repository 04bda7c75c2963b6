/*
 * Checks the analytics calls one by one against a recorder, driven by a table that pairs a call
 * with the event name it must produce.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/FBAnalytics.h"
#include "platform/analytics/RecordingAnalytics.h"

namespace game {
namespace {

// The event names are what the analytics dashboards key on: each operation sends exactly its
// one event, spelled as the dashboards expect.
TEST(FBAnalyticsTest, EachOperationSendsExactlyItsEvent) {
    auto owned = std::make_unique<platform::analytics::RecordingAnalytics>();
    // Stays usable after the recorder's ownership moves into Install.
    auto* recorded = owned.get();
    platform::analytics::Analytics::Install(std::move(owned));
    // The lambdas delay each call until the loop runs it. LogVideoAd builds its name from the
    // argument, so shop_item_LIVE becomes video_shop_item_LIVE, while the level given to
    // LogCompleteLevel is not part of the expected name.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { FBAnalytics::LogVideoAd("shop_item_LIVE"); }, "video_shop_item_LIVE"},
        {[] { FBAnalytics::LogCompleteLevel("1_2"); }, "levelcomplete"},
        {[] { FBAnalytics::LogCompleteGame(); }, "complete_game"},
        {[] { FBAnalytics::LogGameOver(); }, "game_over"},
        {[] { FBAnalytics::LogCallInterstitial(); }, "call_interstitial"},
        {[] { FBAnalytics::LogShowInterstitial(); }, "show_interstitial"},
        {[] { FBAnalytics::LogInterstitialFailed(); }, "failed_interstitial"},
        {[] { FBAnalytics::LogClickInterstitial(); }, "click_interstitial"},
        {[] { FBAnalytics::LogCallRewardedVideo(); }, "call_rewarded_video"},
        {[] { FBAnalytics::LogShowRewardedVideo(); }, "show_rewarded_video"},
        {[] { FBAnalytics::LogRewardedVideoFailed(); }, "failed_rewarded_video"},
        {[] { FBAnalytics::LogClickRewardedVideo(); }, "click_rewarded_video"},
        {[] { FBAnalytics::LogClaimDailyLogin(0); }, "claim_daily_login"},
    };
    for (const auto& [send, name] : cases) {
        // Emptied so that the count covers this call alone; the ASSERT then guards the reads of
        // the first element.
        recorded->events.clear();
        send();
        ASSERT_EQ(recorded->events.size(), 1u) << name;
        EXPECT_EQ(recorded->events[0].name, name);
        // Only the daily login names a parameter. The value check fits every row, since the day
        // passed is 0 and the other events are expected to carry 0.
        bool daily = std::string(name) == "claim_daily_login";
        EXPECT_EQ(recorded->events[0].parameterName, daily ? "index" : "") << name;
        EXPECT_EQ(recorded->events[0].parameterValue, 0) << name;
    }
}

}  // namespace
}  // namespace game
