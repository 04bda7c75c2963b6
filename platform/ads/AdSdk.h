#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace platform::ads {

// What the SDK says about an ad it loaded or showed.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    double revenue = 0;  // in US dollars; house ads earn nothing
};

// Why a load or a show failed; the code is the SDK's own.
struct AdError {
    int code = 0;
    std::string message;
};

// Error codes the stand-ins report (a no-fill and a show without a loaded ad are the everyday
// cases of a real mediation SDK).
enum AdErrorCode : int {
    kNoFill = 204,
    kAdNotReady = -24,
    kDisplayFailed = -23,
    kScriptedFailure = -1,
};

// The events of an interstitial or rewarded ad unit.
struct FullScreenAdEvents {
    engine::Signal<const AdInfo&> loaded;
    engine::Signal<const std::string&, const AdError&> loadFailed;  // ad unit id, error
    engine::Signal<const AdInfo&, const AdError&> displayFailed;
    engine::Signal<const AdInfo&> displayed;
    engine::Signal<const AdInfo&> clicked;
    engine::Signal<const AdInfo&> hidden;  // the player closed it
    engine::Signal<const AdInfo&> revenuePaid;
};

struct BannerEvents {
    engine::Signal<const AdInfo&> loaded;
    engine::Signal<const std::string&, const AdError&> loadFailed;
    engine::Signal<const AdInfo&> clicked;
    engine::Signal<const AdInfo&> revenuePaid;
};

enum class BannerPosition { BottomCenter, TopCenter };

// The ad mediation SDK: banner, interstitial and rewarded-video units, each loaded and shown by
// its unit id, with results arriving as events. Events are never raised inside the call that
// caused them: the SDK queues them and raises them from Update, which the game calls once a
// frame on the main thread (the ad controller does), so a handler may safely call the SDK again.
class AdSdk {
public:
    virtual ~AdSdk() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    // Raises `initialized` once ready.
    virtual void InitializeSdk() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    // A banner stays hidden after creation until ShowBanner.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    // The banner of that unit is created and shown now.
    virtual bool IsBannerShowing(const std::string& adUnitId) const = 0;

    // The SDK's own per-frame work (load timers, the ad on screen), then the events raised
    // since the last call, in order. Events raised by handlers wait for the next call.
    void Update();

    engine::Signal<> initialized;
    FullScreenAdEvents interstitial;
    FullScreenAdEvents rewarded;
    engine::Signal<const AdInfo&> rewardReceived;  // the rewarded video was watched to the end
    BannerEvents banner;

    // The installed SDK; when none is installed, the house-ad SDK configured from the build
    // settings (made on first use).
    static AdSdk& Current();
    // Replaces it (tests and the headless driver install a ScriptedAdSdk). Install before the
    // ad controller starts: it keeps the SDK it subscribed to.
    static void Install(std::unique_ptr<AdSdk> sdk);
    // `sdk` is the one Current() gives now (false once it has been replaced).
    static bool IsCurrent(const AdSdk* sdk);

protected:
    virtual void OnUpdate() {}
    void Post(std::function<void()> event);

private:
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> delivering_;
};

}  // namespace platform::ads
