#pragma once

#include <string>

namespace game {

// The game's analytics events, one operation per event. Each sends its event at once, whether or
// not the analytics service passed its start-up check.
class FBAnalytics {
public:
    static void LogVideoAd(const std::string& reason);  // "video_" + reason
    // Sends "levelcomplete"; the level is not sent.
    static void LogCompleteLevel(const std::string& level);
    static void LogCompleteGame();         // "complete_game"
    static void LogGameOver();             // "game_over"
    static void LogCallInterstitial();     // "call_interstitial"
    static void LogShowInterstitial();     // "show_interstitial"
    static void LogInterstitialFailed();   // "failed_interstitial"
    static void LogClickInterstitial();    // "click_interstitial"
    static void LogCallRewardedVideo();    // "call_rewarded_video"
    static void LogShowRewardedVideo();    // "show_rewarded_video"
    static void LogRewardedVideoFailed();  // "failed_rewarded_video"
    static void LogClickRewardedVideo();   // "click_rewarded_video"
    // "claim_daily_login" with "index": the calendar day claimed, from 0.
    static void LogClaimDailyLogin(int index);
};

}  // namespace game
