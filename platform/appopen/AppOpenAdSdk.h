#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace platform::appopen {

enum class ScreenOrientation { LandscapeLeft, LandscapeRight, Portrait };

// A loaded app-open ad and its events, raised on the main thread (through the SDK's Update)
// once it is asked to show.
struct AppOpenAd {
    std::string adUnitId;
    engine::Signal<> presented;
    engine::Signal<> dismissed;
    engine::Signal<const std::string&> failedToPresent;  // the SDK's message
    engine::Signal<> impressionRecorded;
    engine::Signal<const std::string&, int64_t> paid;  // currency code, value in micros
};

// The app-open ad SDK: initialise, load one ad for a unit, show it. Answers and ad events are
// queued and raised from Update, which the game calls once a frame on the main thread.
class AppOpenAdSdk {
public:
    using LoadDone = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    virtual ~AppOpenAdSdk() = default;
    // `done` runs once the SDK is ready.
    virtual void Initialize(std::function<void()> done) = 0;
    // `done` gets the ad, or null and the SDK's message when there is none.
    virtual void Load(const std::string& adUnitId, ScreenOrientation orientation,
                      LoadDone done) = 0;
    virtual void Show(const std::shared_ptr<AppOpenAd>& ad) = 0;

    // The SDK's own per-frame work, then the answers and events queued since the last call.
    void Update();

    // The installed SDK; when none is, the desktop house ads (HouseAppOpenSdk).
    static AppOpenAdSdk& Current();
    static void Install(std::unique_ptr<AppOpenAdSdk> sdk);

protected:
    virtual void OnUpdate() {}
    void Post(std::function<void()> event);

private:
    std::vector<std::function<void()>> queue_;
};

}  // namespace platform::appopen
