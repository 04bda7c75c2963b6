/*
 * Gives the ad tests a known starting point and a way to move time. SetUp puts the process-wide
 * clock, settings, analytics and ad statics back to fixed values, Start installs the scripted SDK
 * and runs until the controller reports it ready, and Run advances the shared world frame by
 * frame.
 */
#include "AdsTestSupport.h"

#include <memory>

#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxAdController.h"

namespace game {

void AdsTest::SetUp() {
    engine::Time::Reset();
    engine::Settings::Bind(engine::SettingsStore::OpenInMemory());
    auto recording = std::make_unique<platform::analytics::RecordingAnalytics>();
    // Kept before ownership moves to Install, so tests can still read the recorded events.
    analytics = recording.get();
    platform::analytics::Analytics::Install(std::move(recording));
    Context::timeStartAds = 0;
    Context::CallbackVideoSuccess = nullptr;
    Context::CallbackVideoFailed = nullptr;
    Context::indexRate = {3, 5, 7, 9, 12};
    AppOpenAdManager::ResumeFromAds = false;
    BasePopup::StackPopup.clear();
    ConfirmPopup::_instance.Reset();
}

void AdsTest::TearDown() {
    BasePopup::StackPopup.clear();
    platform::ads::AdSdk::Install(nullptr);
}

void AdsTest::Start(const std::string& script) {
    std::string error;
    auto scripted = platform::ads::ScriptedAdSdk::FromScript(script, error);
    ASSERT_TRUE(scripted) << error;
    sdk = scripted.get();
    platform::ads::AdSdk::Install(std::move(scripted));
    ads = MaxAdController::Instance();
    ads->LoadAd();
    Run(0.75);
    ASSERT_TRUE(ads->sdkInitialized());
}

void AdsTest::Run(double seconds, float step) {
    // The tolerance keeps rounding from adding a frame: 0.75 s in steps of 0.25 gives three
    // frames.
    for (double t = 0; t < seconds - 1e-6; t += step)
        world.Frame(step);
}

}  // namespace game
