#pragma once

#include <random>
#include <string>

#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/HouseAdView.h"

namespace platform::ads {

// The desktop mediation SDK: house ads for this game, drawn by the game itself. A load takes
// `loadSeconds` of real time and fills at `fillRate` (else "no fill"); a show fails at
// `displayFailureRate`. The interstitial card counts down before its close button appears; the
// rewarded card plays for `rewardedSeconds` and grants the reward only at its end, while its
// close button (from `rewardedSkipAfterSeconds` on) ends it early without one. Either way the
// card reports hidden when closed. Real time throughout: ads run while the game is paused.
class HouseAdSdk : public AdSdk {
public:
    explicit HouseAdSdk(HouseAdSettings settings);

    void SetSdkKey(std::string_view) override {}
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

    bool cardShowing() const { return showing_.active; }
    const HouseAdView& view() const { return view_; }

private:
    using Kind = HouseAdView::Kind;
    struct UnitState {
        std::string id;
        bool loading = false;
        bool ready = false;
        double readyAt = 0;  // real time the load answers
    };
    struct Showing {
        bool active = false;
        Kind kind = Kind::Interstitial;
        AdInfo info;
        double elapsed = 0;  // real seconds on screen
        bool rewardEarned = false;
    };

    void OnUpdate() override;
    void Load(UnitState& unit, FullScreenAdEvents& events, const std::string& adUnitId);
    void AnswerLoad(UnitState& unit, FullScreenAdEvents& events);
    void Show(Kind kind, UnitState& unit, FullScreenAdEvents& events, const std::string& adUnitId);
    void TickCard(float seconds);
    void CloseCard();
    void ClickCard();
    bool Roll(float chance);
    FullScreenAdEvents& EventsOf(Kind kind) {
        return kind == Kind::Interstitial ? interstitial : rewarded;
    }

    HouseAdSettings settings_;
    std::mt19937 random_;
    UnitState interstitial_, rewarded_;
    Showing showing_;
    std::string bannerUnit_;  // empty until created
    bool bannerVisible_ = false;
    engine::Color bannerBackground_ = engine::Color::Black();
    HouseAdView view_;
};

}  // namespace platform::ads
