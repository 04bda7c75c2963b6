/*
 * Drives the scripted ad SDK the way a game would: a script sets it up, load and show calls queue
 * their answers, and Update raises them as events. An EventLog turns raised events into short
 * words, so a test can compare a whole step with one list and empty the log before the next step.
 * The table test raises no events and reads the parsed settings straight off the SDK.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ScriptedAdSdk.h"

namespace platform::ads {
namespace {

// Every event of the SDK as a short word, in the order raised.
struct EventLog {
    std::vector<std::string> seen;
    // The handlers capture this, so the log must stay at its address and must still exist whenever
    // Update raises an event.
    explicit EventLog(AdSdk& sdk) {
        Watch(sdk.interstitial, "interstitial");
        Watch(sdk.rewarded, "video");
        sdk.rewardReceived.Add([this](const AdInfo&) { seen.push_back("video reward"); });
        sdk.initialized.Add([this] { seen.push_back("initialized"); });
    }
    // The unit name is captured by value because the parameter is gone by the time an event is
    // raised.
    void Watch(FullScreenAdEvents& e, std::string unit) {
        e.loaded.Add([this, unit](const AdInfo&) { seen.push_back(unit + " loaded"); });
        // The code is kept in the word because it tells a scripted failure (-1) from a missing
        // fill (204).
        e.loadFailed.Add([this, unit](const std::string&, const AdError& error) {
            seen.push_back(unit + " load failed " + std::to_string(error.code));
        });
        e.displayed.Add([this, unit](const AdInfo&) { seen.push_back(unit + " displayed"); });
        e.displayFailed.Add([this, unit](const AdInfo&, const AdError&) {
            seen.push_back(unit + " display failed");
        });
        e.hidden.Add([this, unit](const AdInfo&) { seen.push_back(unit + " hidden"); });
    }
    // Leaves the log empty, so the next comparison sees just the events raised since.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

using Words = std::vector<std::string>;

TEST(ScriptedAdSdkTest, EventsWaitForUpdateAndFollowTheScript) {
    std::string error;
    auto sdk = ScriptedAdSdk::FromScript(
        "video skipped; interstitial failed\n# comment\nvideo load fail 1", error);
    ASSERT_TRUE(sdk) << error;
    EventLog log(*sdk);
    sdk->InitializeSdk();
    sdk->LoadRewardedAd("r");
    sdk->LoadInterstitial("i");
    EXPECT_TRUE(log.seen.empty()) << "nothing is raised inside the call";
    sdk->Update();
    // Answers come in request order: the video was asked for before the interstitial. The script's
    // one video failure is spent here.
    EXPECT_EQ(log.Take(), (Words{"initialized", "video load failed -1", "interstitial loaded"}));

    // With no scripted failure left, the same request now succeeds.
    sdk->LoadRewardedAd("r");
    sdk->Update();
    EXPECT_EQ(log.Take(), (Words{"video loaded"}));
    sdk->ShowRewardedAd("r");
    sdk->ShowInterstitial("i");
    sdk->Update();
    // A skipped video is displayed and hidden but raises no "video reward" between the two.
    EXPECT_EQ(log.Take(),
              (Words{"video displayed", "video hidden", "interstitial display failed"}));
    EXPECT_FALSE(sdk->IsRewardedAdReady("r")) << "a shown ad is used up";

    sdk->ShowRewardedAd("r");  // nothing loaded
    sdk->Update();
    // A show with nothing loaded is still answered, so a caller waiting for an event is not left
    // hanging.
    EXPECT_EQ(log.Take(), (Words{"video display failed"}));
}

TEST(ScriptedAdSdkTest, ScriptTable) {
    struct Case {
        const char* script;
        bool videoReady, interstitialReady;
        ScriptedAdSdk::VideoOutcome outcome;
        int videoFailures, interstitialFailures;
    };
    using O = ScriptedAdSdk::VideoOutcome;
    // Words match in either case, a later command overrides an earlier one on the same setting,
    // and "load fail 3" without a unit sets the count for both units.
    const Case cases[] = {
        {"video ready", true, false, O::Finished, 0, 0},
        {"VIDEO READY; video finished", true, false, O::Finished, 0, 0},
        {"video ready; video not ready; interstitial ready", false, true, O::Finished, 0, 0},
        {"video failed", false, false, O::Failed, 0, 0},
        {"load fail 3", false, false, O::Finished, 3, 3},
        {"interstitial load fail 2 ; video skipped", false, false, O::Skipped, 0, 2},
    };
    for (const Case& c : cases) {
        std::string error;
        auto sdk = ScriptedAdSdk::FromScript(c.script, error);
        ASSERT_TRUE(sdk) << c.script << ": " << error;
        EXPECT_EQ(sdk->rewardedUnit.ready, c.videoReady) << c.script;
        EXPECT_EQ(sdk->interstitialUnit.ready, c.interstitialReady) << c.script;
        EXPECT_EQ(sdk->videoOutcome, c.outcome) << c.script;
        EXPECT_EQ(sdk->rewardedUnit.failuresLeft, c.videoFailures) << c.script;
        EXPECT_EQ(sdk->interstitialUnit.failuresLeft, c.interstitialFailures) << c.script;
    }
    // The bad command follows a good one, so the error has to name position 2 and not merely
    // report a failure.
    for (const char* bad : {"video maybe", "load fail", "load fail -2", "load fail 2x", "banner"}) {
        std::string error;
        EXPECT_FALSE(ScriptedAdSdk::FromScript(std::string("video ready;") + bad, error)) << bad;
        EXPECT_NE(error.find("command 2"), std::string::npos) << error;
    }
}

TEST(ScriptedAdSdkTest, AVideoThatDoesNotFillFailsItsLoadsWithNoFill) {
    std::string error;
    auto sdk = ScriptedAdSdk::FromScript("video not ready", error);
    EventLog log(*sdk);
    sdk->LoadRewardedAd("r");
    sdk->Update();
    EXPECT_EQ(log.Take(), (Words{"video load failed 204"}));
}

}  // namespace
}  // namespace platform::ads
