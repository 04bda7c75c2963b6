/*
 * Plays an app-open ad network with timers and dice rolls. Load only records a request with its
 * due time; OnUpdate answers the due ones and drives the countdown of the card on screen.
 * Callbacks and ad events go through Post, so none runs inside the Load, Show or Close call that
 * caused it.
 */
#include "platform/appopen/HouseAppOpenSdk.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace platform::appopen {

// A non-zero seed makes the rolls repeatable; zero draws one from the random device.
HouseAppOpenSdk::HouseAppOpenSdk(ads::HouseAdSettings settings)
    : settings_(settings), random_(settings.seed ? settings.seed : std::random_device{}()) {
    view_.onClose = [this] { Close(); };
    view_.onClick = [] {};
}

bool HouseAppOpenSdk::Roll(float chance) {
    return std::uniform_real_distribution<float>(0, 1)(random_) < chance;
}

void HouseAppOpenSdk::Initialize(std::function<void()> done) {
    Post([done = std::move(done)] {
        if (done) done();
    });
}

void HouseAppOpenSdk::Load(const std::string& adUnitId, ScreenOrientation, LoadDone done) {
    loads_.push_back(
        {adUnitId, std::move(done), engine::Time::realtimeSinceStartup + settings_.loadSeconds});
}

void HouseAppOpenSdk::Show(const std::shared_ptr<AppOpenAd>& ad) {
    // A show while another card is up is dropped without raising any event on the ad.
    if (!ad || showing_) return;
    if (Roll(settings_.displayFailureRate)) {
        Post([ad] { ad->failedToPresent("The house ad could not be displayed"); });
        return;
    }
    showing_ = ad;
    shownFor_ = 0;
    view_.ShowCard(ads::HouseAdView::Kind::Interstitial);
    Post([ad] {
        ad->presented();
        ad->impressionRecorded();
        ad->paid("USD", 0);  // house ads earn nothing
    });
}

void HouseAppOpenSdk::Close() {
    if (!showing_) return;
    view_.HideCard();
    // The move empties showing_, so a second close finds nothing and dismissed is raised once per
    // show.
    std::shared_ptr<AppOpenAd> ad = std::move(showing_);
    Post([ad] { ad->dismissed(); });
}

void HouseAppOpenSdk::OnUpdate() {
    const double now = engine::Time::realtimeSinceStartup;
    std::vector<PendingLoad> answered;
    std::erase_if(loads_, [&](PendingLoad& load) {
        if (now < load.readyAt) return false;
        answered.push_back(std::move(load));
        return true;
    });
    for (auto& load : answered) {
        std::shared_ptr<AppOpenAd> ad;
        if (Roll(settings_.fillRate)) {
            ad = std::make_shared<AppOpenAd>();
            ad->adUnitId = load.adUnitId;
        }
        // Posted from OnUpdate, so the answer runs later in the same Update.
        Post([load = std::move(load), ad] {
            if (load.done) load.done(ad, ad ? "" : "No fill");
        });
    }
    if (!showing_) return;
    shownFor_ += engine::Time::unscaledDeltaTime;
    const float total = std::max(settings_.interstitialSeconds, 0.0f);
    const float left = std::max(0.0f, total - static_cast<float>(shownFor_));
    // With 5 seconds in total and 2 shown, left is 3 and the progress 0.4; a total of zero skips
    // the division and counts as finished at once.
    view_.UpdateCard({left, total > 0 ? 1 - left / total : 1, left <= 0, false});
}

}  // namespace platform::appopen
