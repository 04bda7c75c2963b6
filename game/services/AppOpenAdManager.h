#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace platform::appopen {
struct AppOpenAd;
}

namespace game {

// The app-open ads: full-screen ads of their own SDK, one possibly while the start-up scene
// loads and one on each return to the application. Three ad units (tiers) are tried in turn; a
// loaded ad is good for four hours.
class AppOpenAdManager {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::hours kValidity{4};

    // Build settings (assets/config/build.json, "appOpenAdUnitIds"), never code.
    static const std::string& ID_TIER_1();
    static const std::string& ID_TIER_2();
    static const std::string& ID_TIER_3();

    // Show an app-open ad when the player returns to the application.
    static inline bool ConfigResumeApp = true;
    // A full-screen mediation ad is up: a return to the application now comes from that ad.
    static inline bool ResumeFromAds = false;

    std::shared_ptr<platform::appopen::AppOpenAd> ad;  // ready to be shown
    Clock::time_point loadTime;                        // when `ad` finished loading (UTC)
    bool isShowingAd = false;
    bool showFirstOpen = false;  // the first successful load has been handled
    int tierIndex = 1;           // tier of the next load, 1 to 3
    // The UTC clock; tests move it.
    std::function<Clock::time_point()> utcNow = [] { return Clock::now(); };

    // The one instance, made on first use.
    static AppOpenAdManager& Instance();
    // A fresh instance and default rules (tests).
    static void ResetForTest();

    // An ad is loaded and is less than four hours old.
    bool IsAdAvailable() const;
    void LoadAOA();
    void LoadAd() { LoadAOA(); }
    void ShowAdIfAvailable();

    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const std::string& message);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const std::string& currencyCode, int64_t valueMicros);

    // The "appOpenAd" section of the headless dump.
    static nlohmann::json Dump();
    static void AddDumpSection();

private:
    void OnLoaded(std::shared_ptr<platform::appopen::AppOpenAd> loaded);
    void OnLoadFailed(const std::string& message);
    void GiveInterstitialCredit() const;
    int loadsInFlight_ = 0;
};

}  // namespace game
