/*
 * Answers loads and shows from the public fields a test sets, and records the calls it receives.
 * Outcomes are decided when Load or Show is called, but callbacks and ad events wait in the queue
 * for Update.
 */
#include "platform/appopen/ScriptedAppOpenSdk.h"

namespace platform::appopen {

void ScriptedAppOpenSdk::Initialize(std::function<void()> done) {
    ++initializations;
    Post([done = std::move(done)] {
        if (done) done();
    });
}

void ScriptedAppOpenSdk::Load(const std::string& adUnitId, ScreenOrientation, LoadDone done) {
    loadedUnits.push_back(adUnitId);
    bool fill = true;
    if (!loadOutcomes.empty()) {
        fill = loadOutcomes.front();
        loadOutcomes.pop_front();
    }
    std::shared_ptr<AppOpenAd> ad;
    if (fill) {
        ad = std::make_shared<AppOpenAd>();
        ad->adUnitId = adUnitId;
    }
    Post([done = std::move(done), ad] {
        if (done) done(ad, ad ? "" : "Scripted no fill");
    });
}

void ScriptedAppOpenSdk::Show(const std::shared_ptr<AppOpenAd>& ad) {
    if (!ad) return;
    // Counts shows that go on to fail as well; a null ad is not counted.
    ++shows;
    if (presentFails) {
        Post([ad] { ad->failedToPresent("Scripted failure to present"); });
        return;
    }
    showing_ = ad;
    Post([this, ad] {
        ad->presented();
        ad->impressionRecorded();
        // The queue has already been swapped out here, so dismissed lands in the next Update,
        // after presented.
        if (dismissAtOnce) Dismiss();
    });
}

void ScriptedAppOpenSdk::Dismiss() {
    if (!showing_) return;
    std::shared_ptr<AppOpenAd> ad = std::move(showing_);
    Post([ad] { ad->dismissed(); });
}

}  // namespace platform::appopen
