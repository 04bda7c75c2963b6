/*
 * Turns calls from the game into named events and passes each one straight to the analytics
 * service. It keeps no state, so the calls may come in any order. The names are fixed except for
 * the video event, which is built from the caller's text, and only the daily login event carries a
 * parameter.
 */
#include "game/services/FBAnalytics.h"

#include "platform/analytics/AnalyticsService.h"

namespace game {

using platform::analytics::Analytics;

// Each distinct reason becomes an event name of its own: "coins" is sent as "video_coins".
void FBAnalytics::LogVideoAd(const std::string& reason) {
    Analytics::LogEvent("video_" + reason);
}

void FBAnalytics::LogCompleteLevel(const std::string&) {
    Analytics::LogEvent("levelcomplete");
}

void FBAnalytics::LogCompleteGame() {
    Analytics::LogEvent("complete_game");
}

void FBAnalytics::LogGameOver() {
    Analytics::LogEvent("game_over");
}

void FBAnalytics::LogCallInterstitial() {
    Analytics::LogEvent("call_interstitial");
}

void FBAnalytics::LogShowInterstitial() {
    Analytics::LogEvent("show_interstitial");
}

void FBAnalytics::LogInterstitialFailed() {
    Analytics::LogEvent("failed_interstitial");
}

void FBAnalytics::LogClickInterstitial() {
    Analytics::LogEvent("click_interstitial");
}

void FBAnalytics::LogCallRewardedVideo() {
    Analytics::LogEvent("call_rewarded_video");
}

void FBAnalytics::LogShowRewardedVideo() {
    Analytics::LogEvent("show_rewarded_video");
}

void FBAnalytics::LogRewardedVideoFailed() {
    Analytics::LogEvent("failed_rewarded_video");
}

void FBAnalytics::LogClickRewardedVideo() {
    Analytics::LogEvent("click_rewarded_video");
}

void FBAnalytics::LogClaimDailyLogin(int index) {
    Analytics::LogEvent("claim_daily_login", "index", index);
}

}  // namespace game
