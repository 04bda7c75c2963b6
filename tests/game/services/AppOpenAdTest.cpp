// App-open ads: the three tiers, the four-hour validity, the first ad at start-up and the rule
// for a return to the application.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/services/AppOpenAdLauncher.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxAdController.h"
#include "platform/appopen/ScriptedAppOpenSdk.h"

namespace game {
namespace {

using platform::appopen::ScriptedAppOpenSdk;

// Adds the app-open side to the ad fixture: a second scripted SDK, a fresh manager with a clock
// the tests move by hand, and two empty scenes. The tests start in MainMenu, where a loaded ad
// waits for a return, so a test that wants the start-up behaviour must switch to FirstLoadScene
// before loading.
class AppOpenAdTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        auto scripted = std::make_unique<ScriptedAppOpenSdk>();
        sdk_ = scripted.get();
        platform::appopen::AppOpenAdSdk::Install(std::move(scripted));
        AppOpenAdManager::ResetForTest();
        // Cleared because a set flag would swallow the first return of a test.
        Context::isRate = false;
        world.scenes().Register("FirstLoadScene", [](engine::World&) {});
        world.scenes().Register("MainMenu", [](engine::World&) {});
        world.scenes().LoadSceneImmediate("MainMenu");
        // The base fixture's Start runs frames, so the scene and the app-open SDK are put in place
        // before it.
        Start("interstitial ready; interstitial closed");
        launcher = AppOpenAdLauncher::Instance();
        // The lambda reads the fixture's now at each call, so advancing that member ages a loaded
        // ad at once. It captures this, and the manager outlives the fixture, hence the reset in
        // TearDown.
        manager().utcNow = [this] { return now; };
    }
    void TearDown() override {
        platform::appopen::AppOpenAdSdk::Install(nullptr);
        AppOpenAdManager::ResetForTest();
        AdsTest::TearDown();
    }
    AppOpenAdManager& manager() { return AppOpenAdManager::Instance(); }
    // Loads one ad through the tiers (answers arrive with the frames).
    void Load() {
        manager().LoadAOA();
        Run(1);  // a tier's answer a frame
    }
    // Calls the launcher's resume handler directly, without the pause notification, then gives the
    // SDK one frame to react.
    void Resume() {
        launcher->OnResume();
        Run(0.25);
    }

    // Not owned; it is the app-open SDK, while the base class's sdk is the mediation one.
    ScriptedAppOpenSdk* sdk_ = nullptr;
    AppOpenAdLauncher* launcher = nullptr;
    // Starts at the real time, but only moves when a test adds to it; running frames does not age
    // an ad.
    AppOpenAdManager::Clock::time_point now = AppOpenAdManager::Clock::now();
};

TEST_F(AppOpenAdTest, TiersFallThroughAndTheNextLoadStartsAgainAtTierOne) {
    // Tier one fails and tier two fills, so a single LoadAOA makes two requests.
    sdk_->loadOutcomes = {false, true};
    Load();
    ASSERT_EQ(sdk_->loadedUnits.size(), 2u);
    EXPECT_EQ(sdk_->loadedUnits[0], AppOpenAdManager::ID_TIER_1());
    EXPECT_EQ(sdk_->loadedUnits[1], AppOpenAdManager::ID_TIER_2());
    EXPECT_TRUE(manager().IsAdAvailable());
    // Already back at 1 although the second tier filled, which is why the load after the dismissal
    // asks for tier one again.
    EXPECT_EQ(manager().tierIndex, 1);

    Resume();
    EXPECT_TRUE(manager().isShowingAd);
    EXPECT_FALSE(ads->bannerWanted()) << "the banner is hidden under the ad";
    sdk_->Dismiss();
    Run(0.5);
    EXPECT_FALSE(manager().isShowingAd);
    ASSERT_EQ(sdk_->loadedUnits.size(), 3u) << "a dismissal loads the next ad";
    EXPECT_EQ(sdk_->loadedUnits[2], AppOpenAdManager::ID_TIER_1());
}

TEST_F(AppOpenAdTest, AllThreeTiersFailingLeavesTheProcessWithoutAppOpenAds) {
    sdk_->loadOutcomes = {false, false, false};
    Load();
    EXPECT_EQ(sdk_->loadedUnits.size(), 3u);
    EXPECT_EQ(sdk_->loadedUnits[2], AppOpenAdManager::ID_TIER_3());
    // The failed series also rewinds to the first tier, but neither passing frames nor a return
    // starts another load.
    EXPECT_EQ(manager().tierIndex, 1);
    Run(2);
    Resume();
    EXPECT_EQ(sdk_->loadedUnits.size(), 3u) << "no further load until the next trigger";
    EXPECT_EQ(sdk_->shows, 0);
}

TEST_F(AppOpenAdTest, AnAdOlderThanFourHoursIsNotShownNorReloaded) {
    Load();
    // Takes the ad to 3:59:59, still valid. The next second makes its age exactly four hours,
    // which already counts as expired.
    now += std::chrono::hours(4) - std::chrono::seconds(1);
    EXPECT_TRUE(manager().IsAdAvailable());
    now += std::chrono::seconds(1);
    EXPECT_FALSE(manager().IsAdAvailable());
    Resume();
    EXPECT_EQ(sdk_->shows, 0);
    EXPECT_EQ(sdk_->loadedUnits.size(), 1u);
}

// Which returns to the application bring an ad.
TEST_F(AppOpenAdTest, TheResumeRule) {
    Load();
    // Back from a rewarded video or interstitial of the mediation SDK: none.
    AppOpenAdManager::ResumeFromAds = true;
    Resume();
    EXPECT_EQ(sdk_->shows, 0);
    // Cleared by hand: no real ad was up here whose closing would do it.
    AppOpenAdManager::ResumeFromAds = false;
    // The rating flag swallows one return.
    Context::isRate = true;
    Resume();
    EXPECT_EQ(sdk_->shows, 0);
    // The refused return has consumed the flag, so the next return is judged by the other rules.
    EXPECT_FALSE(Context::isRate);
    // Switched off by configuration.
    AppOpenAdManager::ConfigResumeApp = false;
    Resume();
    EXPECT_EQ(sdk_->shows, 0);
    // Switched back on so that the plain return below is blocked by none of the three conditions.
    AppOpenAdManager::ConfigResumeApp = true;
    // A plain return, through the application's own resume notification.
    launcher->OnApplicationPause(true);
    EXPECT_EQ(sdk_->shows, 0) << "going away shows nothing";
    launcher->OnApplicationPause(false);
    Run(0.25);
    EXPECT_EQ(sdk_->shows, 1);
}

TEST_F(AppOpenAdTest, ReturningFromAMediationInterstitialBringsNoAppOpenAd) {
    Load();
    // The interstitial interval counts from time zero here, so the clock has to pass it before the
    // show is accepted.
    Run(61);
    ads->ShowInterstitial({});
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
    Resume();  // the focus comes back while the interstitial is still up
    EXPECT_EQ(sdk_->shows, 0);
    Run(1);  // the interstitial closes
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
}

TEST_F(AppOpenAdTest, TheFirstAdIsShownAtOnceOnlyWhileTheStartUpSceneLoads) {
    // The scene is changed before the load because the ad is shown on arrival, without any call to
    // Resume.
    world.scenes().LoadSceneImmediate("FirstLoadScene");
    Load();
    EXPECT_EQ(sdk_->shows, 1);
    EXPECT_TRUE(manager().showFirstOpen);
    sdk_->Dismiss();
    Run(0.5);
    EXPECT_EQ(sdk_->shows, 1) << "later loads wait for a return";

    // Loaded once the menu is up: it waits.
    AppOpenAdManager::ResetForTest();
    manager().utcNow = [this] { return now; };
    world.scenes().LoadSceneImmediate("MainMenu");
    Load();
    // The count runs on from the first part of the test: still 1 means that this load showed
    // nothing.
    EXPECT_EQ(sdk_->shows, 1);
    // True here as well, although no ad was shown, so the flag alone does not tell that one was.
    EXPECT_TRUE(manager().showFirstOpen);

    // With the rule switched by configuration, even the start-up scene waits.
    AppOpenAdManager::ResetForTest();
    DataManager::SetShowFirstOpenAdInGamePlay(1);
    world.scenes().LoadSceneImmediate("FirstLoadScene");
    Load();
    EXPECT_EQ(sdk_->shows, 1);
}

TEST_F(AppOpenAdTest, AnAppOpenAdGivesTheInterstitialIntervalItsCredit) {
    DataManager::SetTimeShowAds(60);
    // With an interval of 60 and a bonus of 30, closing the ad sets timeStartAds to 30 s before
    // the close, leaving 30 s to wait.
    DataManager::SetTimeBonusOpenAdInter(30);
    Load();
    Run(5);
    Resume();
    sdk_->Dismiss();
    Run(0.25);
    const double closedAt = engine::Time::realtimeSinceStartup;
    EXPECT_NEAR(Context::timeStartAds, closedAt - 30, 0.3);
    // Now about 59 of the 60 seconds count; the further 1.5 s brings it to about 60.5.
    Run(29);
    EXPECT_FALSE(ads->CheckInterstitialReady());
    Run(1.5);
    EXPECT_TRUE(ads->CheckInterstitialReady()) << "30 seconds after the ad closed";
}

TEST_F(AppOpenAdTest, AFailureToPresentDropsTheAd) {
    // Only presenting fails: the load still succeeds, so the ad is there to be dropped on the
    // return.
    sdk_->presentFails = true;
    Load();
    Resume();
    EXPECT_FALSE(manager().isShowingAd);
    EXPECT_FALSE(manager().IsAdAvailable());
    EXPECT_EQ(sdk_->loadedUnits.size(), 1u) << "no new load after a failure to present";
}

}  // namespace
}  // namespace game
