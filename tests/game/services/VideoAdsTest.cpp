/*
 * Drives rewarded videos from Context::ShowVideoAds through the ad controller to an ad SDK,
 * scripted or house, and checks which callback runs, which popup is up and which events are
 * logged. Ask starts a video and its callbacks append to calls, each entry holding the popup text
 * read at that moment. Tests then run frames so the outcome can arrive before they compare. Popups
 * and the app-open flag are static state, so a test that shows several videos closes a popup
 * before the next one. A separate test covers how Context parses a colon-separated list of
 * numbers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxAdController.h"
#include "platform/ads/HouseAdSdk.h"

namespace game {
namespace {

using Outcome = platform::ads::ScriptedAdSdk::VideoOutcome;
using Words = std::vector<std::string>;

// The confirm popup on screen as "title|message|button", or "" when none is shown.
std::string Shown() {
    ConfirmPopup* popup = ConfirmPopup::_instance.Get();
    if (!popup || !popup->gameObject().activeInHierarchy()) return "";
    // The popups read here are one-button notices, so a visible No or Close button fails the test.
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a string.
    EXPECT_FALSE(popup->buttonNo->gameObject().activeSelf());
    EXPECT_FALSE(popup->buttonClose->gameObject().activeSelf());
    return popup->textTitle->text + "|" + popup->message() + "|" + popup->textYes->text;
}

// The base fixture supplies the SDK, the controller and the frame loop; calls grows through a
// test, so a loop must clear it between rounds.
class VideoAdsTest : public AdsTest {
protected:
    // Asks for a video for `reason`; every callback that runs is recorded with the popup shown
    // at that moment.
    void Ask(const std::string& reason, bool withFailure = true) {
        // The callbacks capture this, so they must run while the fixture lives. The failure lambda
        // is wrapped in std::function explicitly because a lambda and nullptr have no common type
        // for ?:, and nullptr then becomes an empty function.
        Context::ShowVideoAds(
            reason, [this] { calls.push_back("success [" + Shown() + "]"); },
            withFailure
                ? std::function<void()>([this] { calls.push_back("failed [" + Shown() + "]"); })
                : nullptr);
    }
    Words calls;
};

TEST_F(VideoAdsTest, EachOutcomeGivesItsPopupAndExactlyOneCallback) {
    struct Case {
        Outcome outcome;
        const char* call;
        Words events;
    };
    const Case cases[] = {
        {Outcome::Finished,
         "success []",
         {"video_revive", "call_rewarded_video", "show_rewarded_video"}},
        {Outcome::Skipped,
         "failed [Notice|you have to watch until ending video|OK]",
         {"video_revive", "call_rewarded_video", "show_rewarded_video"}},
        {Outcome::Failed,
         "failed [Error|Watching ad failed. Try again!|OK]",
         {"video_revive", "call_rewarded_video", "failed_rewarded_video"}},
    };
    // One start serves the three cases, so they share a controller and the SDK's show count keeps
    // adding up.
    Start();
    for (const Case& c : cases) {
        sdk->videoOutcome = c.outcome;
        ClearEvents();
        calls.clear();
        // From the second round on this also proves that another video was loaded after the
        // previous one ended, whatever its outcome.
        ASSERT_TRUE(ads->CheckVideoRewardReady());
        Ask("revive");
        // The flag is up as soon as the video has been asked for and must be down again once its
        // outcome has been handled.
        EXPECT_TRUE(AppOpenAdManager::ResumeFromAds);
        Run(1);
        EXPECT_EQ(calls, Words{c.call}) << "the popup is up before the failure callback runs";
        EXPECT_EQ(Events(), c.events);
        EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
        // A finished video raises no popup, hence the null check. A notice left open from the
        // skipped case could otherwise be read in the failed case.
        if (BasePopup* popup = BasePopup::CurrentPopup()) popup->OnClickYes();
    }
    // The failed showing counts too: the SDK was asked to show it, although its events have
    // failed_rewarded_video in place of show_rewarded_video.
    EXPECT_EQ(sdk->rewardedUnit.shows, 3);
}

TEST_F(VideoAdsTest, NoVideoReadyShowsTheNoticeAndNothingElse) {
    Start("video not ready");
    Ask("free_coin_menu");
    EXPECT_EQ(Shown(), "Notice|Video not available now. Wait a second and Try again!|Yes");
    Ask("free_coin_menu");
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u) << "asking twice leaves one popup";
    // These frames give a late callback or event time to turn up before the checks that there is
    // none.
    Run(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Events().empty()) << "no video_ and no call_ event for a video that was not ready";
    EXPECT_EQ(sdk->rewardedUnit.shows, 0);
}

TEST_F(VideoAdsTest, TheRewardBelongsToOneShowing) {
    Start("video skipped");
    Ask("double_coin");
    Run(1);
    // Closes the notice raised by the skip; if it stayed up, the next entry would read "success
    // [Notice|...]" and not "success []".
    BasePopup::CurrentPopup()->OnClickYes();
    sdk->videoOutcome = Outcome::Finished;
    Ask("double_coin");
    Run(1);
    // The third showing follows a rewarded one, so a reward flag carried over from the second
    // would turn this skip into a success.
    sdk->videoOutcome = Outcome::Skipped;
    Ask("double_coin");
    Run(1);
    // Stops the test here when a callback is missing or doubled, since the lines below index calls
    // directly.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].substr(0, 6), "failed");
    EXPECT_EQ(calls[1], "success []") << "watched to the end after a skipped one";
    EXPECT_EQ(calls[2].substr(0, 6), "failed") << "skipped after a rewarded one";
    // Skipping or finishing a video must not leave the retry counter raised.
    EXPECT_EQ(ads->rewardedRetryAttempt, 0);
}

TEST_F(VideoAdsTest, ASkippedVideoWithNoFailureCallbackOnlyShowsTheNotice) {
    Start("video skipped");
    // Passes an empty failure function, so the skip has to show its notice without calling it.
    Ask("revive", false);
    Run(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Shown(), "Notice|you have to watch until ending video|OK");
    EXPECT_EQ(MaxAdController::DumpAds()["popups"][0]["title"], "Notice");
}

TEST_F(VideoAdsTest, TheHouseAdsPayOnlyForAVideoWatchedToTheEnd) {
    platform::ads::HouseAdSettings quick;
    // Short times keep the test quick: a video loads in 0.5 s, can be closed after 1 s and pays
    // after 2 s.
    quick.loadSeconds = 0.5f;
    quick.rewardedSeconds = 2;
    quick.rewardedSkipAfterSeconds = 1;
    quick.seed = 3;
    auto owned = std::make_unique<platform::ads::HouseAdSdk>(quick);
    // The raw pointer is taken before the move, because Install receives the ownership and the
    // test still needs the view to press its close button.
    platform::ads::HouseAdSdk* house = owned.get();
    platform::ads::AdSdk::Install(std::move(owned));
    ads = MaxAdController::Instance();
    ads->LoadAd();
    Run(1);
    engine::Time::timeScale = 0;  // a video offered on a frozen screen still plays
    // 1.25 s is past the 1 s skip point but short of the 2 s end, so it fails; 2.25 s is past both
    // and pays. The close button is there in both rounds, so only the time watched decides.
    for (float watched : {1.25f, 2.25f}) {
        ASSERT_TRUE(ads->CheckVideoRewardReady());
        Ask("free_gift_ingame");
        Run(watched);
        ASSERT_TRUE(house->view().closeVisible());
        house->view().closeButton()->onClick();
        Run(0.25);
        if (BasePopup* popup = BasePopup::CurrentPopup()) popup->OnClickYes();
        Run(1);  // the next video loads
    }
    EXPECT_EQ(calls,
              (Words{"failed [Notice|you have to watch until ending video|OK]", "success []"}));
}

TEST(SetIndexRateTest, ReplacesTheListKeepingFirstOccurrencesAndReadingBadPiecesAsZero) {
    struct Case {
        const char* text;
        std::vector<int> expected;
    };
    // A piece must be a whole number to count: "1.5" gives 0 and not 1, and "99999999999" does not
    // fit an int, so it gives 0. Spaces and signs are accepted. Zeros from bad pieces are
    // deduplicated like other values: in "x:0:y" all three pieces read as 0 and one remains, while
    // "4::4" gives 4, then 0 for the empty piece, and drops the second 4.
    const Case cases[] = {
        {"3:5:5:x:12", {3, 5, 0, 12}},
        {"3:5:7:9:12", {3, 5, 7, 9, 12}},
        {"", {0}},
        {"8", {8}},
        {"2:2:2", {2}},
        {" 4 :+6:-1", {4, 6, -1}},
        {"x:0:y", {0}},
        {"99999999999:3", {0, 3}},
        {"4::4", {4, 0}},
        {"1.5:2", {0, 2}},
    };
    for (const Case& c : cases) {
        // No expected list contains 1, so a call that appended to the old list instead of
        // replacing it would show.
        Context::indexRate = {1};
        Context::SetIndexRate(c.text);
        EXPECT_EQ(Context::indexRate, c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace game
