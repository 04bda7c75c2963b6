/*
 * Checks how progress moves between GameData's static fields and the settings store. LoadData
 * fills the fields from the store, the save methods write them back, and the two resets each act
 * on one side only. Loading also works out the daily reward in Context and may set hasPlayGame.
 * Since the statics survive a reopened store, tests must clear them before a reload proves
 * anything.
 */
#include "game/core/GameData.h"

#include <gtest/gtest.h>

#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "game/core/Context.h"

namespace game {
namespace {

using engine::Settings;

struct GameDataTest : core_test::FreshInstall {};

// Life is 0 here, not 5: the default of 5 arrives only with LoadData.
TEST_F(GameDataTest, BeforeLoadTheInitialValuesHold) {
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 0);
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_TRUE(GameData::reviveConfig.empty());
}

TEST_F(GameDataTest, LoadOnAFreshInstallLogsAndReadsDefaults) {
    engine::LogCapture log;
    GameData::LoadData();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 5);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(GameData::reviveConfig, (std::vector<int>{1, 1}));
    EXPECT_FALSE(Settings::HasKey("hasPlayGame")) << "a player still on 1_1 has not played";
    // The fixture set this to false and no claim date is stored, so true shows that LoadData ran
    // the reward calculation.
    EXPECT_TRUE(Context::hasDailyReward) << "the daily reward is worked out on load";

    // Stops the test when there are too few lines, because front and back need a line to return.
    // Other lines may come between the two checked ones.
    ASSERT_GE(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines().front().text, "Load Data");
    EXPECT_EQ(log.Lines().front().level, engine::LogLevel::Error);
    EXPECT_EQ(log.Lines().back().text, "2");
    EXPECT_EQ(log.Lines().back().level, engine::LogLevel::Error);
}

TEST_F(GameDataTest, LoadMarksAPlayerPastTheFirstLevelAsHavingPlayed) {
    struct Case {
        const char* world;
        int storedHasPlayGame;  // -1: missing
        int expected;           // -1: still missing
    };
    // Only the exact text "1_1" counts as the first level, so "1_1 " with a trailing space marks
    // the player as having played. A missing or 0 flag becomes 1, while a stored 5 is kept.
    const Case cases[] = {
        {"2_1", -1, 1},  {"2_1", 0, 1}, {"1_1", -1, -1},
        {"1_1", 0, 0},   {"12", -1, 1},  // a hidden level
        {"1_1 ", -1, 1}, {"3_4", 5, 5},
    };
    for (const Case& c : cases) {
        // No key is ever deleted, so each case gets a store of its own.
        Settings::Bind(engine::SettingsStore::OpenInMemory());
        Settings::SetString("World", c.world);
        if (c.storedHasPlayGame >= 0) Settings::SetInt("hasPlayGame", c.storedHasPlayGame);
        GameData::LoadData();
        if (c.expected < 0)
            EXPECT_FALSE(Settings::HasKey("hasPlayGame")) << c.world;
        else
            EXPECT_EQ(Settings::GetInt("hasPlayGame", -1), c.expected) << '"' << c.world << '"';
        EXPECT_EQ(GameData::world, c.world);
    }
}

TEST_F(GameDataTest, SavesWriteTheirKeysAndLoadReadsThemBack) {
    GameData::coin = 120;
    GameData::life = 3;
    GameData::world = "4_2";
    GameData::playerState = PlayerState::SPECIAL;
    GameData::SaveData();
    // SaveData has already stored 120 and 3, so the reload below would show those if SaveCoin or
    // SaveLife wrote nothing.
    GameData::coin = 150;
    GameData::SaveCoin();
    GameData::life = 9;
    GameData::SaveLife();

    Reopen();
    // Reopening the store leaves the statics untouched. Without this reset the checks below would
    // pass on leftover memory even if LoadData read nothing.
    ResetProcessState();
    GameData::LoadData();
    EXPECT_EQ(GameData::coin, 150);
    EXPECT_EQ(GameData::life, 9);
    EXPECT_EQ(GameData::world, "4_2");
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);

    GameData::coin = 1;
    GameData::life = 2;
    GameData::SaveCoinAndLife();
    EXPECT_EQ(Settings::GetInt("Coin"), 1);
    EXPECT_EQ(Settings::GetInt("Life"), 2);
}

TEST_F(GameDataTest, ResetSaveDataTouchesOnlyTheStoreAndResetDataOnlyMemory) {
    Settings::SetInt("Mushroom", 4);
    Settings::SetInt("NumberBullet", 2);
    Settings::SetInt("NumberWin", 7);
    GameData::coin = 300;
    GameData::life = 1;
    GameData::world = "6_3";
    GameData::playerState = PlayerState::BIG;
    GameData::SaveData();

    GameData::ResetSaveData();
    EXPECT_EQ(GameData::coin, 300);
    EXPECT_EQ(GameData::life, 1);
    EXPECT_EQ(GameData::world, "6_3");
    EXPECT_EQ(GameData::playerState, PlayerState::BIG);
    EXPECT_EQ(Settings::GetInt("Coin", -1), 0);
    EXPECT_EQ(Settings::GetInt("Life", -1), 5);
    EXPECT_EQ(Settings::GetString("World"), "1_1");
    EXPECT_EQ(Settings::GetInt("PlayerState", -1), 0);
    EXPECT_EQ(Settings::GetInt("Mushroom", -1), 0);
    EXPECT_EQ(Settings::GetInt("NumberBullet", -1), 0);
    EXPECT_EQ(Settings::GetInt("NumberWin"), 7) << "not part of a new game";

    // 55 differs from the 0 that ResetData puts in memory, so it shows both that the store was not
    // read and that it was not written.
    Settings::SetInt("Coin", 55);
    GameData::ResetData();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 5);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_EQ(Settings::GetInt("Coin"), 55);
}

// An unknown number falls back to NORMAL in memory and is named in the log, while the stored 7
// stays as it was.
TEST_F(GameDataTest, AnUnknownSavedPowerStateStartsSmall) {
    Settings::SetInt("PlayerState", 7);
    engine::LogCapture log;
    GameData::LoadData();
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    EXPECT_TRUE(log.Contains("PlayerState 7"));
    EXPECT_EQ(Settings::GetInt("PlayerState"), 7) << "loading never writes progress";
}

}  // namespace
}  // namespace game
