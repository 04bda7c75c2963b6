#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Singleton.h"
#include "game/core/GameTypes.h"

namespace platform::ads {
class AdSdk;
}

namespace game {

// Every ad of the game, for the whole run: the banner at the bottom, interstitials between
// screens no more often than DataManager::TimeShowAds seconds of real time, and rewarded videos
// (screens ask for those through Context::ShowVideoAds). Failed loads are retried after 2, 4, 8,
// 16, 32 and then every 64 seconds of game time; a successful load resets the series.
class MaxAdController : public engine::PersistentSingleton<MaxAdController> {
public:
    // Build settings (assets/config/build.json), never code.
    static const std::string& AdSdkKey();
    static const std::string& InterstitialAdUnitId();
    static const std::string& RewardedAdUnitId();
    static const std::string& BannerAdUnitId();

    int interstitialRetryAttempt = 0;  // consecutive failed interstitial loads
    int rewardedRetryAttempt = 0;      // consecutive failed rewarded loads
    // The reward was granted for the rewarded video now showing; cleared at each start.
    bool hasReceivedReward = false;
    // Runs once when the shown interstitial closes or fails to display.
    std::function<void()> callbackInterstitial;
    // Receives the outcome of the rewarded video that was shown, once.
    std::function<void(ShowResult)> CallbackVideoReward;

    // Starts the SDK (AdSdk::Current()); once per run, later calls do nothing.
    void LoadAd();
    // The banner follows the last of these calls, also when it comes before the SDK is ready.
    void ShowBanner();
    void HideBanner();
    // An interstitial is loaded and at least TimeShowAds seconds passed since the last one.
    bool CheckInterstitialReady() const;
    // Shows one when loaded and more than TimeShowAds seconds passed; otherwise nothing happens
    // and `callback` never runs.
    void ShowInterstitial(std::function<void()> callback);
    // Shows one when loaded, whatever the interval.
    void ShowInterstitialImmediately(std::function<void()> callback);
    void LoadInterstitial();
    void LoadRewardedAd();
    bool CheckVideoRewardReady() const;
    void ShowVideoReward(std::function<void(ShowResult)> handler);

    bool sdkInitialized() const { return initialized_; }
    bool bannerWanted() const { return bannerWanted_; }

    // The ad state for the headless dump: banner, both full-screen units, the interval and the
    // popup stack. Makes no controller when there is none.
    static nlohmann::json DumpAds();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSdkInitialized();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();
    void RetryLater(int& attempt, const char* method);
    void DeliverVideoResult(ShowResult result);
    template <class Signal, class Fn>
    void Subscribe(Signal& signal, Fn fn);

    platform::ads::AdSdk* sdk_ = nullptr;
    bool started_ = false;
    bool initialized_ = false;
    bool bannerCreated_ = false;
    bool bannerWanted_ = false;
    std::vector<std::function<void()>> unsubscribe_;
};

}  // namespace game
