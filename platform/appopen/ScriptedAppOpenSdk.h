#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/appopen/AppOpenAdSdk.h"

namespace platform::appopen {

// The app-open SDK for tests and headless runs. Each load takes the next outcome of
// `loadOutcomes` (true: an ad, false: a failure; a fill once they run out) and answers at the
// next Update. A shown ad presents at once unless `presentFails`, and is dismissed by Dismiss()
// or, with `dismissAtOnce`, at the Update after it was presented.
class ScriptedAppOpenSdk : public AppOpenAdSdk {
public:
    std::deque<bool> loadOutcomes;
    bool presentFails = false;
    bool dismissAtOnce = false;
    std::vector<std::string> loadedUnits;  // unit id of every load, in order
    int initializations = 0;
    int shows = 0;

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& adUnitId, ScreenOrientation orientation, LoadDone done) override;
    void Show(const std::shared_ptr<AppOpenAd>& ad) override;
    // Closes the ad on screen, as the player would.
    void Dismiss();
    bool showing() const { return static_cast<bool>(showing_); }

private:
    std::shared_ptr<AppOpenAd> showing_;
};

}  // namespace platform::appopen
