#pragma once

#include <memory>
#include <random>
#include <string>

#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/HouseAdView.h"
#include "platform/appopen/AppOpenAdSdk.h"

namespace platform::appopen {

// The desktop app-open ads: the game's own house-ad card. A load takes `loadSeconds` of real
// time and fills at `fillRate`; a show fails at `displayFailureRate`; the card counts down
// `interstitialSeconds` before its close button appears, and closing it dismisses the ad.
class HouseAppOpenSdk : public AppOpenAdSdk {
public:
    explicit HouseAppOpenSdk(ads::HouseAdSettings settings);

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadDone done) override;
    void Show(const std::shared_ptr<AppOpenAd>& ad) override;

    bool cardShowing() const { return static_cast<bool>(showing_); }
    const ads::HouseAdView& view() const { return view_; }

private:
    struct PendingLoad {
        std::string adUnitId;
        LoadDone done;
        double readyAt = 0;
    };

    void OnUpdate() override;
    void Close();
    bool Roll(float chance);

    ads::HouseAdSettings settings_;
    std::mt19937 random_;
    std::vector<PendingLoad> loads_;
    std::shared_ptr<AppOpenAd> showing_;
    double shownFor_ = 0;  // real seconds
    ads::HouseAdView view_;
};

}  // namespace platform::appopen
