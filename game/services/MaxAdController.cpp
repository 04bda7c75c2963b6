/*
 * Runs the ads from SDK start to the outcome of each showing. LoadAd starts the SDK, whose
 * initialized event attaches the handlers for each ad kind, requests the first full-screen loads
 * and creates the banner. A show method stores the caller's callback, and the closed or
 * display-failed event later takes it out, runs it and requests the next ad.
 * AppOpenAdManager::ResumeFromAds marks a full-screen ad in progress, and Context::timeStartAds is
 * the stamp from which the interstitial interval is measured.
 */
#include "game/services/MaxAdController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/menus/BasePopup.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/FBAnalytics.h"
#include "platform/ads/AdBuildSettings.h"
#include "platform/ads/AdSdk.h"

namespace game {
namespace {

using platform::ads::AdBuildSettings;
using platform::ads::AdError;
using platform::ads::AdInfo;

constexpr int kLongestBackoffExponent = 6;       // 64 s
constexpr float kRetryAfterDisplayFailure = 10;  // s until the next interstitial may be tried

double Now() {
    return engine::Time::realtimeSinceStartup;
}

// The stamp is not always the time of a showing: a display failure moves it to shorten the wait.
double SecondsSinceLastInterstitial() {
    return Now() - static_cast<double>(Context::timeStartAds);
}

}  // namespace

const std::string& MaxAdController::AdSdkKey() {
    return AdBuildSettings::Get().sdkKey;
}

const std::string& MaxAdController::InterstitialAdUnitId() {
    return AdBuildSettings::Get().interstitialAdUnitId;
}

const std::string& MaxAdController::RewardedAdUnitId() {
    return AdBuildSettings::Get().rewardedAdUnitId;
}

const std::string& MaxAdController::BannerAdUnitId() {
    return AdBuildSettings::Get().bannerAdUnitId;
}

// Attaches a handler and keeps a matching remover. Wrapping the removal in a plain function lets
// signals with different argument types share one list. The remover holds the signal by reference,
// so it may run only while the SDK that owns the signal exists.
template <class Signal, class Fn>
void MaxAdController::Subscribe(Signal& signal, Fn fn) {
    int id = signal.Add(std::move(fn));
    unsubscribe_.push_back([&signal, id] { signal.Remove(id); });
}

void MaxAdController::Awake() {
    // The retries are delayed calls by name, as the SDK's retry policy is usually written.
    RegisterMessage("LoadInterstitial", [this] { LoadInterstitial(); });
    RegisterMessage("LoadRewardedAd", [this] { LoadRewardedAd(); });
}

void MaxAdController::Update() {
    if (sdk_) sdk_->Update();
}

// Most handlers capture this controller, so they must be detached from an SDK that outlives it.
void MaxAdController::OnDestroy() {
    // A replaced SDK took its events with it.
    if (platform::ads::AdSdk::IsCurrent(sdk_))
        for (auto& remove : unsubscribe_)
            remove();
    unsubscribe_.clear();
}

void MaxAdController::LoadAd() {
    if (started_) return;
    started_ = true;
    sdk_ = &platform::ads::AdSdk::Current();
    // Subscribed before InitializeSdk, so the event is caught even if the SDK raises it during
    // that call.
    Subscribe(sdk_->initialized, [this] { OnSdkInitialized(); });
    sdk_->SetSdkKey(AdSdkKey());
    sdk_->InitializeSdk();
}

void MaxAdController::OnSdkInitialized() {
    // A repeated event would attach the handlers a second time, and one failed load would then
    // count as two.
    if (initialized_) return;
    initialized_ = true;
    engine::Log::Debug("Ad SDK initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

void MaxAdController::InitializeInterstitialAds() {
    auto& events = sdk_->interstitial;
    Subscribe(events.loaded, [this](const AdInfo&) { interstitialRetryAttempt = 0; });
    Subscribe(events.loadFailed, [this](const std::string&, const AdError&) {
        RetryLater(interstitialRetryAttempt, "LoadInterstitial");
    });
    Subscribe(events.displayFailed,
              [this](const AdInfo&, const AdError&) { OnInterstitialDisplayFailed(); });
    Subscribe(events.hidden, [this](const AdInfo&) { OnInterstitialHidden(); });
    Subscribe(events.revenuePaid,
              [](const AdInfo&) { engine::Log::Debug("Interstitial revenue paid"); });
    Subscribe(events.clicked, [](const AdInfo&) { FBAnalytics::LogClickInterstitial(); });
    Subscribe(events.displayed, [](const AdInfo&) { FBAnalytics::LogShowInterstitial(); });
    // Requested last, so the handlers above are in place for whatever this first load reports.
    LoadInterstitial();
}

void MaxAdController::InitializeRewardedAds() {
    auto& events = sdk_->rewarded;
    Subscribe(events.loaded, [this](const AdInfo&) { rewardedRetryAttempt = 0; });
    Subscribe(events.loadFailed, [this](const std::string&, const AdError&) {
        RetryLater(rewardedRetryAttempt, "LoadRewardedAd");
    });
    Subscribe(events.displayFailed,
              [this](const AdInfo&, const AdError&) { OnRewardedDisplayFailed(); });
    Subscribe(events.displayed, [](const AdInfo&) { FBAnalytics::LogShowRewardedVideo(); });
    Subscribe(events.clicked, [](const AdInfo&) { FBAnalytics::LogClickRewardedVideo(); });
    Subscribe(events.hidden, [this](const AdInfo&) { OnRewardedHidden(); });
    // Only noted here. The outcome is decided when the ad closes: with the flag set
    // OnRewardedHidden reports Finished, without it Skipped.
    Subscribe(sdk_->rewardReceived, [this](const AdInfo&) { hasReceivedReward = true; });
    Subscribe(events.revenuePaid,
              [](const AdInfo&) { engine::Log::Debug("Rewarded ad revenue paid"); });
    LoadRewardedAd();
}

void MaxAdController::InitializeBannerAds() {
    auto& events = sdk_->banner;
    Subscribe(events.loaded, [](const AdInfo&) { engine::Log::Debug("Banner ad loaded"); });
    Subscribe(events.loadFailed, [](const std::string&, const AdError& error) {
        engine::Log::Debug("Banner ad failed to load with error code: " +
                           std::to_string(error.code));
    });
    Subscribe(events.clicked, [](const AdInfo&) { engine::Log::Debug("Banner ad clicked"); });
    Subscribe(events.revenuePaid,
              [](const AdInfo&) { engine::Log::Debug("Banner ad revenue paid"); });
    sdk_->CreateBanner(BannerAdUnitId(), platform::ads::BannerPosition::BottomCenter);
    sdk_->SetBannerBackgroundColor(BannerAdUnitId(), engine::Color::Black());
    bannerCreated_ = true;
    // Carries out a ShowBanner call that came before the banner existed and could only be
    // remembered.
    if (bannerWanted_) sdk_->ShowBanner(BannerAdUnitId());
}

// Works on the caller's own counter, which the loaded handler sets back to 0. Counting up before
// computing makes the first wait 2^1 = 2 s; at the seventh failure min(6, 7) holds the exponent at
// 6. The method name must be one registered in Awake.
void MaxAdController::RetryLater(int& attempt, const char* method) {
    ++attempt;
    float delay = std::pow(2.0f, static_cast<float>(std::min(kLongestBackoffExponent, attempt)));
    Invoke(method, delay);
}

void MaxAdController::ShowBanner() {
    bannerWanted_ = true;
    if (bannerCreated_) sdk_->ShowBanner(BannerAdUnitId());
}

// Also withdraws the remembered wish. The full-screen show methods call this, so afterwards the
// banner stays hidden until ShowBanner is called again.
void MaxAdController::HideBanner() {
    bannerWanted_ = false;
    if (bannerCreated_) sdk_->HideBanner(BannerAdUnitId());
}

void MaxAdController::LoadInterstitial() {
    if (initialized_) sdk_->LoadInterstitial(InterstitialAdUnitId());
}

void MaxAdController::LoadRewardedAd() {
    if (initialized_) sdk_->LoadRewardedAd(RewardedAdUnitId());
}

bool MaxAdController::CheckInterstitialReady() const {
    // The initialized_ test comes first because sdk_ is null until LoadAd has run.
    return initialized_ && sdk_->IsInterstitialReady(InterstitialAdUnitId()) &&
           SecondsSinceLastInterstitial() >= DataManager::TimeShowAds();
}

void MaxAdController::ShowInterstitial(std::function<void()> callback) {
    // Strictly more than the interval: at the boundary itself the check says ready but the
    // show still waits.
    if (SecondsSinceLastInterstitial() <= DataManager::TimeShowAds()) return;
    if (!initialized_ || !sdk_->IsInterstitialReady(InterstitialAdUnitId())) return;
    // Stored only after the checks passed, so a refused call leaves an earlier callback in place.
    callbackInterstitial = std::move(callback);
    HideBanner();
    AppOpenAdManager::ResumeFromAds = true;
    FBAnalytics::LogCallInterstitial();
    sdk_->ShowInterstitial(InterstitialAdUnitId());
    Context::timeStartAds = static_cast<float>(Now());
}

// Unlike ShowInterstitial, this logs no call event. It still stamps the time, so the next
// interval-bound interstitial waits its full turn.
void MaxAdController::ShowInterstitialImmediately(std::function<void()> callback) {
    if (!initialized_ || !sdk_->IsInterstitialReady(InterstitialAdUnitId())) return;
    callbackInterstitial = std::move(callback);
    HideBanner();
    sdk_->ShowInterstitial(InterstitialAdUnitId());
    AppOpenAdManager::ResumeFromAds = true;
    Context::timeStartAds = static_cast<float>(Now());
}

void MaxAdController::OnInterstitialHidden() {
    LoadInterstitial();
    AppOpenAdManager::ResumeFromAds = false;
    // The slot is emptied before the call, so the callback may store a new one and a repeated
    // event finds nothing to run.
    if (auto callback = std::exchange(callbackInterstitial, nullptr)) callback();
    // Stamped again at closing, so the time spent watching does not count towards the interval.
    Context::timeStartAds = static_cast<float>(Now());
}

void MaxAdController::OnInterstitialDisplayFailed() {
    LoadInterstitial();
    AppOpenAdManager::ResumeFromAds = false;
    if (auto callback = std::exchange(callbackInterstitial, nullptr)) callback();
    // Backdates the stamp to leave ten seconds of waiting. With an interval of 30 s and a failure
    // at 100 s it becomes 80, so the 30 s are reached at 110 s.
    Context::timeStartAds =
        static_cast<float>(Now() - DataManager::TimeShowAds() + kRetryAfterDisplayFailure);
    FBAnalytics::LogInterstitialFailed();
}

bool MaxAdController::CheckVideoRewardReady() const {
    return initialized_ && sdk_->IsRewardedAdReady(RewardedAdUnitId());
}

// Readiness is left to the caller, as Context::ShowVideoAds checks it first. The reward flag is
// cleared before the show, since one left from an earlier video would turn a skip into Finished.
void MaxAdController::ShowVideoReward(std::function<void(ShowResult)> handler) {
    FBAnalytics::LogCallRewardedVideo();
    CallbackVideoReward = std::move(handler);
    hasReceivedReward = false;
    HideBanner();
    if (sdk_) sdk_->ShowRewardedAd(RewardedAdUnitId());
    AppOpenAdManager::ResumeFromAds = true;
}

void MaxAdController::DeliverVideoResult(ShowResult result) {
    // Taken, not copied: one showing gives one outcome even if the SDK reports it twice.
    if (auto handler = std::exchange(CallbackVideoReward, nullptr)) handler(result);
}

void MaxAdController::OnRewardedHidden() {
    DeliverVideoResult(hasReceivedReward ? ShowResult::Finished : ShowResult::Skipped);
    LoadRewardedAd();
    AppOpenAdManager::ResumeFromAds = false;
}

void MaxAdController::OnRewardedDisplayFailed() {
    FBAnalytics::LogRewardedVideoFailed();
    DeliverVideoResult(ShowResult::Failed);
    LoadRewardedAd();
    AppOpenAdManager::ResumeFromAds = false;
}

nlohmann::json MaxAdController::DumpAds() {
    nlohmann::json dump = {{"popups", BasePopup::DumpStack()},
                           {"resumeFromAds", AppOpenAdManager::ResumeFromAds},
                           {"timeStartAds", Context::timeStartAds}};
    // Asked before Instance() is used, so that taking a dump does not create a controller.
    if (!Exists()) {
        dump["controller"] = false;
        return dump;
    }
    const MaxAdController& c = *Instance();
    // Guards the direct SDK queries below, as sdk_ may still be null.
    bool ready = c.initialized_;
    dump["controller"] = true;
    dump["sdkInitialized"] = ready;
    dump["banner"] = {{"wanted", c.bannerWanted_},
                      {"showing", ready && c.sdk_->IsBannerShowing(BannerAdUnitId())}};
    // "loaded" true with "allowed" false means that an ad is waiting for the interval to pass.
    dump["interstitial"] = {
        {"loaded", ready && c.sdk_->IsInterstitialReady(InterstitialAdUnitId())},
        {"allowed", c.CheckInterstitialReady()},
        {"retryAttempt", c.interstitialRetryAttempt}};
    dump["rewarded"] = {{"loaded", c.CheckVideoRewardReady()},
                        {"retryAttempt", c.rewardedRetryAttempt},
                        {"hasReceivedReward", c.hasReceivedReward}};
    return dump;
}

}  // namespace game
