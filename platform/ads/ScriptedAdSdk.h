#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdSdk.h"

namespace platform::ads {

// The test and headless stand-in for the mediation SDK: every outcome is set in advance, and
// events come on the next Update, as from a real SDK. Loads answer at the next Update (failed
// while scripted failures are left, loaded when the unit fills, else "no fill"); a show of a
// loaded ad plays the scripted outcome, a show without one fails to display.
//
// Script text (the headless driver's --ads option), one command per line or ";"-separated:
//   video ready | video not ready          the rewarded unit fills (and is ready now) or not
//   video finished | skipped | failed      how every rewarded video ends
//   interstitial ready | not ready         the same for the interstitial unit
//   interstitial closed | failed           how every interstitial ends
//   load fail N                            the next N loads of both units fail
//   video load fail N | interstitial load fail N
class ScriptedAdSdk : public AdSdk {
public:
    enum class VideoOutcome { Finished, Skipped, Failed };
    enum class InterstitialOutcome { Closed, Failed };

    // One full-screen unit's script and what happened to it.
    struct Unit {
        bool fill = true;               // loads succeed once the scripted failures are used up
        int failuresLeft = 0;           // the next loads that fail
        bool ready = false;             // an ad is loaded
        std::vector<double> loadTimes;  // game time (engine::Time::time) of each load request
        int shows = 0;                  // show requests
    };

    // Null, with the reason in `error` ("line 2: ..."), when a command is not understood.
    static std::unique_ptr<ScriptedAdSdk> FromScript(std::string_view script, std::string& error);
    // Applies more commands; false (and nothing after the bad line applied) on an error.
    bool Apply(std::string_view script, std::string& error);

    void SetSdkKey(std::string_view key) override { sdkKey = std::string(key); }
    void InitializeSdk() override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    bool IsBannerShowing(const std::string& adUnitId) const override;

    // Marks the unit loaded (or not) now, without an event; a ready unit also fills from now on.
    void SetReady(Unit& unit, bool ready);

    std::string sdkKey;
    bool initializeRequested = false;
    Unit interstitialUnit;
    Unit rewardedUnit;
    VideoOutcome videoOutcome = VideoOutcome::Finished;
    InterstitialOutcome interstitialOutcome = InterstitialOutcome::Closed;
    std::string bannerUnit;  // empty until CreateBanner
    bool bannerShowing = false;
    engine::Color bannerBackground{0, 0, 0, 0};
    BannerPosition bannerPosition = BannerPosition::BottomCenter;

private:
    bool ApplyLine(std::string_view line);
    bool ApplyLoadFailures(Unit* unit, const std::vector<std::string>& words);
    void Load(Unit& unit, FullScreenAdEvents& events, const std::string& adUnitId);
    void PlayVideo(const AdInfo& info);
    void PlayInterstitial(const AdInfo& info);
};

}  // namespace platform::ads
