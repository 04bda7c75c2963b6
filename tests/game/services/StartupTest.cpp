// Start-up as a process runs it: the service check, the notifications, the saved progress, the
// ads, and the remote configuration arriving afterwards on the main thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/services/AppOpenAdManager.h"
#include "game/services/MaxAdController.h"
#include "game/services/MessageManager.h"
#include "game/services/RemoteConfigController.h"
#include "platform/appopen/ScriptedAppOpenSdk.h"
#include "platform/notifications/RecordingNotifications.h"
#include "platform/remoteconfig/FakeRemoteConfig.h"

namespace game {
namespace {

namespace rc = platform::remoteconfig;

// Starts the services through Context::Init, as the game does, instead of the base fixture's
// Start; the base members sdk and ads therefore stay null here. Fakes stand behind remote
// configuration, notifications and app-open ads, and their answers arrive while Run steps the
// world.
class StartupTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Init does its work once per process, so without clearing this flag every test after the
        // first would find nothing started.
        Context::isInit = false;
        Context::servicesInitialized = false;
        // Empty means that the check has not answered yet, which differs from any of its results.
        Context::dependencyStatus.reset();
        RemoteConfigController::ResetForTest();
        auto remote = std::make_unique<rc::FakeRemoteConfig>();
        config = remote.get();
        rc::RemoteConfigService::Install(std::move(remote));
        auto notes = std::make_unique<platform::notifications::RecordingNotifications>();
        notifications = notes.get();
        // A fixed clock, in seconds, that only moves when a test adds to it, so reminder times
        // come out as whole hours.
        notifications->now = 1'000'000;
        platform::notifications::NotificationService::Install(std::move(notes));
        auto appOpen = std::make_unique<platform::appopen::ScriptedAppOpenSdk>();
        appOpenSdk = appOpen.get();
        platform::appopen::AppOpenAdSdk::Install(std::move(appOpen));
        AppOpenAdManager::ResetForTest();
        std::string error;
        platform::ads::AdSdk::Install(platform::ads::ScriptedAdSdk::FromScript("", error));
    }
    // Removes the fakes before the base class cleans up. The raw pointers to them must not be used
    // after this.
    void TearDown() override {
        platform::appopen::AppOpenAdSdk::Install(nullptr);
        AppOpenAdManager::ResetForTest();
        rc::RemoteConfigService::Install(nullptr);
        platform::notifications::NotificationService::Install(nullptr);
        Context::isInit = false;
        AdsTest::TearDown();
    }
    // A later start of the application: the process statics begin again, the store stays.
    void Restart() {
        // Without this the next Init would return having done nothing. The dependency status is
        // left as it was, so a test that needs a new answer clears it itself.
        Context::isInit = false;
        Context::servicesInitialized = false;
        RemoteConfigController::ResetForTest();
        config->activated = config->remote;  // what this run activated is kept
    }
    // Lists the pending reminders as hours from the fake clock's present, not from when they were
    // scheduled: one set for 24 h reads 23 after the clock moves an hour.
    std::vector<int> PendingHours() const {
        std::vector<int> hours;
        for (auto& p : notifications->pending)
            hours.push_back(static_cast<int>((p.fireTime - notifications->now) / 3600));
        return hours;
    }

    // These three are owned by the installed services and stay valid until TearDown.
    rc::FakeRemoteConfig* config = nullptr;
    platform::notifications::RecordingNotifications* notifications = nullptr;
    platform::appopen::ScriptedAppOpenSdk* appOpenSdk = nullptr;
};

TEST_F(StartupTest, InitRunsOnceAndSchedulesTheFourRemindersAfterCancellingTheOldOnes) {
    platform::notifications::Notification earlier;  // left by an earlier start
    // Three hours is none of the default delays, so this reminder would stand out in the list if
    // it survived.
    earlier.delayHours = 3;
    notifications->Schedule(earlier);
    engine::Settings::SetInt("Coin", 12);
    engine::LogCapture log;
    Context::Init();
    // The second call must change nothing: the counts of one below would otherwise be two.
    Context::Init();
    // The service check and the fetch that follows it answer in later frames, not inside Init.
    Run(0.5);

    EXPECT_EQ(notifications->cancels, 1);
    EXPECT_EQ(PendingHours(), (std::vector<int>{24, 36, 72, 120}));
    for (auto& p : notifications->pending) {
        const auto& n = p.notification;
        EXPECT_EQ(n.title, "Mirelo Quest");
        EXPECT_EQ(n.tickerText, "Ticker");
        // Any text from the message list is accepted, so the test does not depend on which one is
        // picked.
        EXPECT_NE(
            std::find(MessageManager::message.begin(), MessageManager::message.end(), n.message),
            MessageManager::message.end());
        EXPECT_EQ(n.largeIcon, "app_icon");
        EXPECT_EQ(n.smallIconColor, (std::array<float, 4>{0, 0.5f, 0, 1}));
        EXPECT_GE(n.id, 0);
    }
    EXPECT_EQ(GameData::coin, 12);
    EXPECT_EQ(log.Count("Load Data"), 1);
    EXPECT_EQ(config->checks, 1);
    EXPECT_EQ(config->fetches, 1) << "the check passed, so the fetch started on the main thread";
    EXPECT_TRUE(Context::servicesInitialized);
    EXPECT_EQ(Context::dependencyStatus, DependencyStatus::Available);
    EXPECT_EQ(appOpenSdk->initializations, 1);
    EXPECT_EQ(appOpenSdk->loadedUnits.size(), 1u) << "the first app-open ad loads once ready";
    EXPECT_TRUE(MaxAdController::Instance()->sdkInitialized());
}

TEST_F(StartupTest, RemoteNotificationHoursTakeEffectAtTheNextStart) {
    // Has two usable pieces, 2 and 6, and two that are not: a letter and a negative number.
    config->remote = {{"TimeLocalNoti", "2:x:-4:6"}};
    Context::Init();
    Run(0.5);
    // The string is stored whole, bad pieces included; it is only taken apart when reminders are
    // scheduled.
    EXPECT_EQ(DataManager::TimeLocalNoti(), "2:x:-4:6");
    EXPECT_EQ(PendingHours(), (std::vector<int>{24, 36, 72, 120})) << "this start used the old";

    Restart();
    // After this hour, leftovers of the first series would read 23, 35, 71 and 119, so the list
    // below also proves that they were cancelled.
    notifications->now += 3600;
    engine::LogCapture log;
    // No frames are needed before the check: the reminders are scheduled inside Init, from the
    // stored hours.
    Context::Init();
    EXPECT_EQ(PendingHours(), (std::vector<int>{2, 6})) << "only the second series, and pieces "
                                                           "that are no whole hours skipped";
    // One line for x and one for -4.
    EXPECT_EQ(log.Count("is not a whole number"), 2);
}

TEST_F(StartupTest, AFailedServiceCheckIsRepairedOnceAndOtherwiseStartsNoFetch) {
    // The first check fails, the repair runs, and the second check fails for a different reason.
    // The status kept is the second one, and no further repair is tried.
    config->firstCheck = rc::DependencyStatus::UnavailableMissing;
    config->checkAfterFix = rc::DependencyStatus::UnavailableUpdateRequired;
    engine::LogCapture log;
    Context::Init();
    Run(1.5);  // check, repair, check again: an answer a frame
    EXPECT_EQ(config->fixes, 1);
    EXPECT_EQ(config->checks, 2);
    EXPECT_EQ(Context::dependencyStatus, DependencyStatus::UnavailableUpdateRequired);
    EXPECT_FALSE(Context::servicesInitialized);
    EXPECT_EQ(config->fetches, 0);
    EXPECT_EQ(log.Count("UnavailableUpdateRequired"), 1);
    EXPECT_EQ(PendingHours().size(), 4u) << "the rest of start-up did not wait for the check";

    // A repair that works goes on to the fetch.
    Restart();
    // Restart keeps the failed status from above, so it is cleared to let this start produce its
    // own.
    Context::dependencyStatus.reset();
    config->fixes = 0;
    config->checkAfterFix = rc::DependencyStatus::Available;
    Context::Init();
    Run(1.5);
    // The fetch count was still zero after the failed start, so the single fetch below belongs to
    // this one.
    EXPECT_TRUE(Context::servicesInitialized);
    EXPECT_EQ(config->fetches, 1);
}

// Every remote key absent, present and malformed: absent keys give the table's defaults,
// usable values are stored, unusable ones leave the stored value.
TEST_F(StartupTest, EveryRemoteKeyAbsentPresentAndMalformed) {
    // Stored values a malformed remote value must not disturb.
    auto storeOld = [] {
        // Each of these differs from the default expected after the empty set, so a kept value
        // cannot be mistaken for a default.
        DataManager::SetTimeShowAds(33);
        DataManager::SetRateIndex("4");
        DataManager::SetTimeLocalNoti("5");
        DataManager::SetReviveConfig({3});
        DataManager::SetTypeBoostAfterRevive(2);
        DataManager::SetPercentBoostRevive(0.25f);
        DataManager::SetTimeBonusOpenAdInter(7);
        DataManager::SetShowFirstOpenAdInGamePlay(1);
    };
    // Skips the fetch: it writes the activated values directly and applies them. The old values
    // are stored again first, so no group of checks depends on the one before.
    auto apply = [&](std::map<std::string, std::string> remote) {
        storeOld();
        config->activated = std::move(remote);
        RemoteConfigController::ApplyValues();
    };

    // With no keys at all, the defaults replace the stored values; an absent key does not mean
    // keep what is there.
    apply({});
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 60);
    EXPECT_EQ(DataManager::RateIndex(), "3:5:7:9:12");
    // The parsed list is refreshed along with the stored string, and both are checked.
    EXPECT_EQ(Context::indexRate, (std::vector<int>{3, 5, 7, 9, 12}));
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120");
    EXPECT_EQ(DataManager::ReviveConfig(), (std::vector<int>{1, 2}));
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{1, 2}));
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 0);
    EXPECT_FLOAT_EQ(DataManager::PercentBoostRevive(), 0.5f);
    EXPECT_FLOAT_EQ(DataManager::TimeBonusOpenAdInter(), 0);
    EXPECT_EQ(DataManager::ShowFirstOpenAdInGamePlay(), 0);

    apply({{"TimeShowAds", "45.5"},
           {"RateIndex", "2:x:2:8"},
           {"TimeLocalNoti", "1:2"},
           {"ConfigContinue", "2:x:3"},
           {"TypeBoostAfterRevive", "1"},
           {"PercentBoostRevive", "0.75"},
           {"TimeBonusOpenAdInter", "30"},
           {"ShowFirstOpenAdInGamePlay", "1"}});
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 45.5f);
    EXPECT_EQ(DataManager::RateIndex(), "2:x:2:8");
    // From 2:x:2:8 the unreadable x becomes 0 and the second 2 is dropped as a duplicate, which
    // leaves 2, 0, 8. The stored string above keeps its original form.
    EXPECT_EQ(Context::indexRate, (std::vector<int>{2, 0, 8}));
    EXPECT_EQ(DataManager::TimeLocalNoti(), "1:2");
    // Here an unreadable piece becomes 1, not 0 as in the rate list: 2:x:3 gives 2, 1, 3.
    EXPECT_EQ(DataManager::ReviveConfig(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 1);
    EXPECT_FLOAT_EQ(DataManager::PercentBoostRevive(), 0.75f);
    EXPECT_FLOAT_EQ(DataManager::TimeBonusOpenAdInter(), 30);
    EXPECT_EQ(DataManager::ShowFirstOpenAdInGamePlay(), 1);

    engine::LogCapture log;
    // Replaces the list left by the previous group, so the check below shows that an empty value
    // leaves the game's own copy alone too.
    GameData::reviveConfig = {3};
    // Covers different ways to be unusable: plain words, empty text, a fraction for a whole
    // number, nan for a fraction, and a number too large for a 32-bit integer.
    apply({{"TimeShowAds", "soon"},
           {"RateIndex", ""},
           {"TimeLocalNoti", ""},
           {"ConfigContinue", ""},
           {"TypeBoostAfterRevive", "1.5"},
           {"PercentBoostRevive", "nan"},
           {"TimeBonusOpenAdInter", ""},
           {"ShowFirstOpenAdInGamePlay", "99999999999"}});
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 33);
    EXPECT_EQ(DataManager::RateIndex(), "4");
    EXPECT_EQ(DataManager::TimeLocalNoti(), "5");
    EXPECT_EQ(DataManager::ReviveConfig(), (std::vector<int>{3}));
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{3}));
    EXPECT_EQ(DataManager::TypeBoostAfterRevive(), 2);
    EXPECT_FLOAT_EQ(DataManager::PercentBoostRevive(), 0.25f);
    EXPECT_FLOAT_EQ(DataManager::TimeBonusOpenAdInter(), 7);
    EXPECT_EQ(DataManager::ShowFirstOpenAdInGamePlay(), 1);
    EXPECT_EQ(log.Count("the stored value stays"), 7) << "one line per unusable value";
}

TEST_F(StartupTest, AFailedFetchAppliesWhatAnEarlierRunActivated) {
    config->activated = {{"TimeShowAds", "42"}};  // an earlier run's
    // The remote value differs from the activated one, so the number that ends up stored tells
    // which source was applied.
    config->remote = {{"TimeShowAds", "10"}};
    config->fetchSucceeds = false;
    Context::Init();
    Run(0.5);
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 42);
    EXPECT_EQ(DataManager::TimeLocalNoti(), "24:36:72:120") << "never activated: the default";
    // A failed fetch activates nothing; the 42 comes from what was already active.
    EXPECT_EQ(config->activations, 0);
    EXPECT_NE(RemoteConfigController::State().find("fetch failed"), std::string::npos);

    // A fetch that succeeds activates and applies the new values.
    Restart();
    // Restart copied the remote values over the activated ones. Putting 42 back means that the 10
    // below can only come from this run's fetch.
    config->activated = {{"TimeShowAds", "42"}};
    config->fetchSucceeds = true;
    Context::Init();
    Run(0.5);
    EXPECT_FLOAT_EQ(DataManager::TimeShowAds(), 10);
    EXPECT_EQ(RemoteConfigController::State(), "applied (fetched)");
}

}  // namespace
}  // namespace game
