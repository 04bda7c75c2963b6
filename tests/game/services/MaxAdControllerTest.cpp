/*
 * Tests when the ad controller agrees to show an interstitial, how it retries failed loads and how
 * it treats the banner. Simulated frames move the real-time clock, and the scripted SDK answers
 * during those frames, so a test usually asks for something, runs a frame and then reads the
 * counters, events and flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxAdController.h"

namespace game {
namespace {

using Words = std::vector<std::string>;

class MaxAdControllerTest : public AdsTest {
protected:
    // An interstitial shown and closed now; returns the real time it closed at.
    double ShowAndClose() {
        // Puts the last ad 1000 s back so that the interval cannot refuse this show. Closing the
        // ad overwrites the value with the closing time, which is what gets returned.
        Context::timeStartAds = static_cast<float>(engine::Time::realtimeSinceStartup - 1000);
        ads->ShowInterstitial({});
        Run(0.25);
        return Context::timeStartAds;
    }
};

TEST_F(MaxAdControllerTest, TheIntervalCountsFromTheLastCloseAndTheShowNeedsStrictlyMore) {
    Start();
    DataManager::SetTimeShowAds(60);
    double closed = ShowAndClose();
    EXPECT_DOUBLE_EQ(closed, engine::Time::realtimeSinceStartup);
    ClearEvents();
    int calls = 0;
    auto callback = [&calls] { ++calls; };

    Run(59);
    EXPECT_FALSE(ads->CheckInterstitialReady());
    ads->ShowInterstitial(callback);
    Run(0.25);
    EXPECT_EQ(calls, 0) << "59 s after: refused, and the callback never runs";

    // 59 + 0.25 + 0.75 is exactly 60; the steps are exact in binary, so the boundary can be hit
    // without rounding.
    Run(0.75);
    ASSERT_DOUBLE_EQ(engine::Time::realtimeSinceStartup - closed, 60);
    EXPECT_TRUE(ads->CheckInterstitialReady()) << "the check already answers yes at 60 s";
    ads->ShowInterstitial(callback);
    Run(0.25);
    EXPECT_EQ(calls, 0) << "but the show at exactly 60 s is refused";
    EXPECT_TRUE(Events().empty()) << "a refused interstitial sends nothing";

    Run(0.75);
    ads->ShowInterstitial(callback);
    EXPECT_TRUE(AppOpenAdManager::ResumeFromAds) << "set while the ad is up";
    Run(0.25);
    EXPECT_EQ(calls, 1) << "61 s after: shown, and the callback runs when it closes";
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
    EXPECT_EQ(Events(), (Words{"call_interstitial", "show_interstitial"}));
    // One show from ShowAndClose and one at 61 s; the two refused requests never reached the SDK.
    EXPECT_EQ(sdk->interstitialUnit.shows, 2);
}

TEST_F(MaxAdControllerTest, NoInterstitialBeforeTheGameHasRunForTheInterval) {
    Start();
    // Start has already used 0.75 s, so this request comes at 58.75 s and is refused. The next
    // comes at 61 s and passes, because timeStartAds is still 0 and the interval counts from
    // there.
    Run(58);
    ads->ShowInterstitial({});
    Run(0.25);
    EXPECT_EQ(sdk->interstitialUnit.shows, 0);
    Run(2);
    ads->ShowInterstitial({});
    EXPECT_EQ(sdk->interstitialUnit.shows, 1);
}

TEST_F(MaxAdControllerTest, AfterADisplayFailureTheNextInterstitialIsAllowedTenSecondsLater) {
    Start("interstitial failed");
    // Far enough back for the first show to pass at once, without running the clock.
    Context::timeStartAds = -1000;
    int calls = 0;
    ads->ShowInterstitial([&calls] { ++calls; });
    Run(0.25);
    double failed = engine::Time::realtimeSinceStartup;
    EXPECT_EQ(calls, 1) << "the callback runs as if the ad had closed";
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
    EXPECT_EQ(Events(), (Words{"call_interstitial", "failed_interstitial"}));

    sdk->interstitialOutcome = platform::ads::ScriptedAdSdk::InterstitialOutcome::Closed;
    // 9.75 s after the failure is still too early; the half second below makes it 10.25 s.
    Run(9.75);
    ads->ShowInterstitial({});
    // The failed attempt itself counts as a show, so 1 here means the second request was refused.
    EXPECT_EQ(sdk->interstitialUnit.shows, 1)
        << "refused " << engine::Time::realtimeSinceStartup - failed;
    Run(0.5);
    ads->ShowInterstitial({});
    EXPECT_EQ(sdk->interstitialUnit.shows, 2) << "allowed after 10 s";
}

TEST_F(MaxAdControllerTest, FailedLoadsRetryAfterTwoToSixtyFourSecondsAndASuccessResetsTheSeries) {
    Start("interstitial load fail 8");
    // The eight delays add up to 254 s, so 300 s covers the whole series. The short step keeps
    // each retry close to its due time.
    Run(300, 0.05f);
    // A reference, not a copy: the loads made further down appear in it too.
    const std::vector<double>& t = sdk->interstitialUnit.loadTimes;
    ASSERT_EQ(t.size(), 9u) << "eight failures, then a load that fills";
    // The delay doubles with each failure and stops growing at 64.
    const double expected[] = {2, 4, 8, 16, 32, 64, 64, 64};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.3) << "retry " << i + 1;  // a frame or two late
    EXPECT_EQ(ads->interstitialRetryAttempt, 0);
    EXPECT_TRUE(ads->CheckInterstitialReady());
    EXPECT_EQ(sdk->rewardedUnit.loadTimes.size(), 1u) << "each unit has its own series";

    sdk->interstitialUnit.failuresLeft = 1;
    ads->ShowInterstitial({});  // closing it loads the next one, which fails once
    Run(5, 0.05f);
    // Nine loads so far, then the one after the close, t[9], which fails, and its retry, t[10].
    ASSERT_EQ(t.size(), 11u);
    EXPECT_NEAR(t[10] - t[9], 2, 0.15) << "the series starts again at 2 s";
}

// Goes without the fixture's Start, which would load and initialise the SDK before the banner
// could be requested.
TEST_F(MaxAdControllerTest, TheBannerFollowsTheLastRequestEvenBeforeTheSdkIsReady) {
    std::string error;
    auto scripted = platform::ads::ScriptedAdSdk::FromScript("", error);
    sdk = scripted.get();
    platform::ads::AdSdk::Install(std::move(scripted));
    ads = MaxAdController::Instance();
    ads->ShowBanner();  // the start panel may ask before the SDK has answered
    ads->LoadAd();
    ads->LoadAd();  // once per run
    Run(0.5);
    EXPECT_TRUE(sdk->bannerShowing);
    EXPECT_EQ(sdk->bannerBackground, engine::Color::Black());
    EXPECT_EQ(sdk->bannerPosition, platform::ads::BannerPosition::BottomCenter);
    EXPECT_EQ(sdk->bannerUnit, MaxAdController::BannerAdUnitId());
    EXPECT_EQ(sdk->sdkKey, MaxAdController::AdSdkKey());

    auto dump = MaxAdController::DumpAds();
    EXPECT_EQ(dump["banner"]["showing"], true);
    EXPECT_EQ(dump["interstitial"]["loaded"], true);
    EXPECT_TRUE(dump["popups"].is_array());

    // Takes the clock past the 60 s interval, without which the interstitial would be refused and
    // the banner left alone.
    Run(60);
    ads->ShowInterstitial({});
    EXPECT_FALSE(sdk->bannerShowing) << "a full-screen ad hides the banner";
    Run(0.5);
    EXPECT_FALSE(sdk->bannerShowing) << "and the controller does not bring it back";
}

}  // namespace
}  // namespace game
