/*
 * Takes the daily login panel through claims on a clock that the tests move themselves, and checks
 * both the cells shown and the settings written. A visit sets the clock first, calls EnterMenu
 * second and taps last, because EnterMenu works out from the clock and the stored date whether a
 * reward is due. Progress sits in static Context and GameData fields and in the keys
 * IndexDailyGift and LastTimeClaimed, so a test can begin in mid-calendar by writing those keys
 * before EnterMenu.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/menus/PanelDailyLoginController.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/TemporarySettings.h"

namespace game {
namespace {

using engine::Settings;
using platform::LocalDateTime;

struct DailyLoginTest : ::testing::Test {
    DailyLoginTest() {
        auto fake =
            std::make_unique<platform::FakeTrustedClock>(LocalDateTime{2026, 3, 2, 9, 0, 0});
        // The raw pointer is taken before the move, which leaves fake null. Install receives the
        // ownership; the tests just steer the clock through this pointer.
        clock = fake.get();
        platform::TrustedClock::Install(std::move(fake));
        // These statics outlive a fixture, so what an earlier test left in them is cleared here.
        GameData::coin = 0;
        Context::hasDailyReward = false;
        Context::indexDailyGift = 0;
        root = world.CreateGameObject("PanelDailyLogin");
        // The panel stays inactive until its cells are wired, so it first opens in EnterMenu with
        // its pointers set.
        root->SetActive(false);
        panel = root->AddComponent<PanelDailyLoginController>();
        for (int i = 0; i < PanelDailyLoginController::kDays; ++i) {
            engine::GameObject* cell = world.CreateGameObject("Cell", &root->transform());
            auto* gift = cell->AddComponent<PanelDailyGift>();
            gift->buttonDailyGift = cell->AddComponent<engine::Button>();
            gift->textDay =
                world.CreateGameObject("TextDay", &cell->transform())->AddComponent<engine::Text>();
            gift->objectActive = world.CreateGameObject("Active", &cell->transform());
            gift->objectClaimed = world.CreateGameObject("Claimed", &cell->transform());
            gift->panelItem = world.CreateGameObject("Item", &cell->transform());
            gift->panelCoin = world.CreateGameObject("Coin", &cell->transform());
            panel->panelDailyGifts[i] = gift;
        }
    }
    // Takes the fake clock out, so that later tests in the same program do not run on its date.
    // The clock pointer must not be used after this.
    ~DailyLoginTest() override { platform::TrustedClock::Install(nullptr); }

    // The main menu comes up: the claim is worked out again and the panel opens.
    void EnterMenu() {
        // On a repeat visit the panel is still open, so it is hidden first to make the activation
        // below a real change. The claim is worked out in between, which lets the panel open on
        // fresh values.
        root->SetActive(false);
        Context::GetLastTimeClaimed();
        root->SetActive(true);
    }
    PanelDailyGift& Today() {
        for (PanelDailyGift* gift : panel->panelDailyGifts)
            if (gift->isActive) return *gift;
        // A reference has to be returned even when no cell matches, so the failure is recorded and
        // the first cell stands in.
        ADD_FAILURE() << "no cell is today's";
        return *panel->panelDailyGifts[0];
    }
    // The first and last day shown, e.g. "Day 8".."Day 14".
    std::string Week() const {
        return panel->panelDailyGifts[0]->textDay->text + ".." +
               panel->panelDailyGifts[6]->textDay->text;
    }

    engine::World world;
    game_test::TemporarySettings settings{"mq-daily"};
    platform::FakeTrustedClock* clock = nullptr;
    engine::GameObject* root = nullptr;
    PanelDailyLoginController* panel = nullptr;
};

TEST_F(DailyLoginTest, ClaimsAdvanceTheCalendarOncePerCalendarDayOverSeveralWeeks) {
    // Day by day: how many days pass before each visit, and what the claim then gives.
    struct Visit {
        // Counted from the previous visit: the first rows, 0, 2 and 1, fall on 2, 4 and 5 March.
        int daysLater;
        const char* week;
        const char* today;
        int coins, mushrooms, bullets;  // totals after the claim
        int ownedWeapon, ownedSkin;     // what the claim made owned, -1 none
    };
    // The coin column holds running totals, so day 4 pays 500 - 100 = 400 and day 7 pays 1200 -
    // 500 = 700.
    const Visit visits[] = {
        {0, "Day 1..Day 7", "Day 1", 100, 0, 0, -1, -1},
        {2, "Day 1..Day 7", "Day 2", 100, 0, 0, 3, -1},  // a missed day skips no entry
        {1, "Day 1..Day 7", "Day 3", 100, 0, 0, -1, 3},
        {1, "Day 1..Day 7", "Day 4", 500, 0, 0, -1, -1},
        {5, "Day 1..Day 7", "Day 5", 500, 0, 0, 4, -1},
        {1, "Day 1..Day 7", "Day 6", 500, 0, 0, -1, 4},
        {1, "Day 1..Day 7", "Day 7", 1200, 0, 0, -1, -1},
        {1, "Day 8..Day 14", "Day 8", 1300, 0, 0, -1, -1},
        {1, "Day 8..Day 14", "Day 9", 1300, 1, 0, -1, -1},
        {1, "Day 8..Day 14", "Day 10", 1300, 1, 1, -1, -1},
        {1, "Day 8..Day 14", "Day 11", 1700, 1, 1, -1, -1},
        {1, "Day 8..Day 14", "Day 12", 1700, 3, 1, -1, -1},
        {1, "Day 8..Day 14", "Day 13", 1700, 3, 3, -1, -1},
        {1, "Day 8..Day 14", "Day 14", 2400, 3, 3, -1, -1},
        {30, "Day 15..Day 21", "Day 15", 2500, 3, 3, -1, -1},
    };
    int claims = 0;
    for (const Visit& v : visits) {
        clock->AdvanceDays(v.daysLater);
        EnterMenu();
        ASSERT_TRUE(Context::hasDailyReward) << v.today;
        EXPECT_EQ(Week(), v.week);
        PanelDailyGift& today = Today();
        EXPECT_EQ(today.textDay->text, v.today);
        EXPECT_TRUE(today.Active());
        // claims is still the count before this tap: it is 6 on day 7, which shows the item panel,
        // and 7 on day 8, which shows the coin panel.
        EXPECT_EQ(today.panelItem->activeSelf(), claims < 7) << v.today;
        EXPECT_EQ(today.panelCoin->activeSelf(), claims >= 7) << v.today;
        today.buttonDailyGift->onClick();
        ++claims;
        EXPECT_EQ(GameData::coin, v.coins) << v.today;
        EXPECT_EQ(Settings::GetInt("Coin", 0), v.coins) << v.today;
        EXPECT_EQ(DataManager::NumberMushroom(), v.mushrooms) << v.today;
        EXPECT_EQ(DataManager::NumberBullet(), v.bullets) << v.today;
        if (v.ownedWeapon >= 0) {
            EXPECT_TRUE(DataManager::HasWeapon(v.ownedWeapon)) << v.today;
        }
        if (v.ownedSkin >= 0) {
            EXPECT_TRUE(DataManager::HasSkin(v.ownedSkin)) << v.today;
        }
        EXPECT_EQ(Settings::GetInt("IndexDailyGift", 0), claims);
        EXPECT_TRUE(today.hasClaimed);
        EXPECT_TRUE(today.objectClaimed->activeSelf());
        EXPECT_FALSE(today.Active());
        // A second tap, and a return to the menu the same day, grant nothing more.
        today.buttonDailyGift->onClick();
        // One minute later is still the same date, so the stored claim must hold the reward back.
        clock->Advance(60);
        EnterMenu();
        EXPECT_FALSE(Context::hasDailyReward);
        EXPECT_EQ(Week(), v.week) << "the claimed day's week stays shown";
        EXPECT_EQ(GameData::coin, v.coins);
        EXPECT_EQ(Settings::GetInt("IndexDailyGift", 0), claims);
    }
    // The visits hand out weapons 3 and 4 and skins 3 and 4; the next id of either kind must stay
    // unowned.
    EXPECT_FALSE(DataManager::HasWeapon(5));
    EXPECT_FALSE(DataManager::HasSkin(5));
}

TEST_F(DailyLoginTest, ASameDayReturnShowsTheWeekClaimedUpToToday) {
    // Ten gifts are claimed, so the last is entry 9 counted from 0: 9 / 7 = 1 is the second week
    // and 9 % 7 = 2 its third cell, hence the index 2 in the checks below.
    Settings::SetInt("IndexDailyGift", 10);
    Settings::SetString("LastTimeClaimed", "02/03/2026");
    EnterMenu();
    EXPECT_EQ(Week(), "Day 8..Day 14");
    for (int i = 0; i < 7; ++i) {
        const PanelDailyGift& cell = *panel->panelDailyGifts[i];
        EXPECT_EQ(cell.isActive, i == 2) << i;
        EXPECT_EQ(cell.hasClaimed, i <= 2) << i;
        EXPECT_EQ(cell.objectClaimed->activeSelf(), i <= 2) << i;
        // The claimed cell's button stays interactable, so the tap after the loop has to be turned
        // down by the click handling itself.
        EXPECT_EQ(cell.buttonDailyGift->interactable, i == 2) << i;
        EXPECT_FALSE(cell.Active()) << i;
    }
    panel->panelDailyGifts[2]->buttonDailyGift->onClick();
    panel->panelDailyGifts[3]->OnClickDailyGift();  // not today's: nothing happens
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(Settings::GetInt("IndexDailyGift", 0), 10);
}

TEST_F(DailyLoginTest, ClaimsAtOneMinuteToAndPastMidnightAreBothAllowed) {
    clock->Set({2026, 3, 2, 23, 59, 0});
    EnterMenu();
    Today().OnClickDailyGift();
    // The date is stored day first: this is 2 March.
    EXPECT_EQ(Settings::GetString("LastTimeClaimed", ""), "02/03/2026");
    // 23:59:00 plus 120 seconds is 00:01:00 on 3 March. The new date decides, not the hours passed
    // since the last claim.
    clock->Advance(120);
    EnterMenu();
    ASSERT_TRUE(Context::hasDailyReward);
    EXPECT_EQ(Today().textDay->text, "Day 2");
    Today().OnClickDailyGift();
    EXPECT_EQ(Settings::GetString("LastTimeClaimed", ""), "03/03/2026");
    EXPECT_EQ(Settings::GetInt("IndexDailyGift", 0), 2);
}

TEST_F(DailyLoginTest, AClaimDatedInTheFutureLocksTodayOnly) {
    // Claimed while the device clock stood years ahead.
    Settings::SetString("LastTimeClaimed", "01/01/2031");
    Settings::SetInt("IndexDailyGift", 3);
    EnterMenu();
    EXPECT_FALSE(Context::hasDailyReward);
    // The future date has been replaced by today's. That frees the next day, since 2 March then
    // lies in the past; the index stays at 3, so day 4 is next.
    EXPECT_EQ(Settings::GetString("LastTimeClaimed", ""), "02/03/2026");
    clock->AdvanceDays(1);
    EnterMenu();
    EXPECT_TRUE(Context::hasDailyReward);
    EXPECT_EQ(Today().textDay->text, "Day 4");
}

}  // namespace
}  // namespace game
