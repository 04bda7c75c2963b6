// The autoplay bot plays the later worlds from a fresh save inside the real game scenes, every
// panel answered as a keen player would (see BotRunScene.h), to the saved first level of the
// next world; the coins it earned are read back from the settings file.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BotRunScene.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/services/LoadingSceneManager.h"

namespace game {
namespace {

using bot_run::Seen;

class WorldsBotRun : public bot_run::BotRunScene {
protected:
    WorldsBotRun() : BotRunScene("mq-worlds") {}
};

// The panels a run answers, from the levels it saves one win after another: each win's wheel
// and complete panel under the level then saved, the rating once after the third win, and the
// world-end message of the castle before the win that its key is. The run ends as the last level
// is saved, or, `toTheEnding`, once the last of them (the last castle) is played too and its key
// has ended the game, which saves nothing.
std::vector<std::string> PanelsOfRun(const std::vector<std::string>& saved,
                                     bool toTheEnding = false) {
    std::vector<std::string> panels;
    for (size_t win = 0; win < saved.size(); ++win) {
        const std::string& level = saved[win];
        if (level.ends_with("_1")) {
            const int world = std::stoi(level) - 1;
            panels.push_back(std::to_string(world) +
                             "_4 end world: HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE");
        }
        if (win + 1 == saved.size() && !toTheEnding) break;
        panels.insert(panels.end(), {level + " wheel", level + " complete"});
        if (win == 2) panels.push_back(level + " rate");
    }
    if (toTheEnding) panels.push_back(saved.back() + " end world: I SURRENDER! YOU WIN");
    return panels;
}

// The levels saved one win after another from world `first` level 1 (not counted: it is where the
// run starts) to world `last` level 4.
std::vector<std::string> LevelsAfter(int first, int last) {
    std::vector<std::string> levels;
    for (int world = first; world <= last; ++world)
        for (int level = 1; level <= 4; ++level)
            if (world > first || level > 1)
                levels.push_back(std::to_string(world) + "_" + std::to_string(level));
    return levels;
}

// World 4, the fire world, from its first level to the saved "5_1" without a death: 4_1 by way
// of the Ash Cellar under it, each level's wheel and complete panel, the rating offer after the
// third win, the castle's key and the world-end message.
TEST_F(WorldsBotRun, WorldFourThroughEveryPanelToTheFifthWorld) {
    Open("4_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "5_1"; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen, PanelsOfRun({"4_2", "4_3", "4_4", "5_1"})) << Seen(seen);
    EXPECT_EQ(scenes, 6) << "4_1, the Ash Cellar, 4_1 again, 4_2, 4_3 and the castle";
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned)
        << "each level's pickups twice and its wheel's amount seven times, the castle's once";
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "5_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

// Worlds 2 to 4 in one run from a fresh save at "2_1": twelve levels, three castles and their
// world-end messages, the rating offer once, and the coins of the whole run in the settings file.
TEST_F(WorldsBotRun, WorldsTwoToFourThroughEveryPanelToTheFifthWorld) {
    Open("2_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "5_1"; }, 60 * 60 * 90)) << Seen(seen);
    EXPECT_EQ(seen, PanelsOfRun({"2_2", "2_3", "2_4", "3_1", "3_2", "3_3", "3_4", "4_1", "4_2",
                                 "4_3", "4_4", "5_1"}))
        << Seen(seen);
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned);
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "5_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

// The whole game from a fresh save at "1_1": every level, every panel and world-end screen, the
// rating offer once, to the last castle's key, the game's ending and the way back to the main
// menu; the coins of the whole run and the level it ends on are read back from the settings file.
TEST_F(WorldsBotRun, TheWholeGameFromAFreshSaveToTheEnding) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<std::string> panels = PanelsOfRun(LevelsAfter(1, 8), true);
    int wins = 31;  // every level but the last castle moves the game on
    Open("1_1");
    const auto ended = [this] { return world.activeScene().name() == "MainMenu"; };
    ASSERT_TRUE(RunUntil(ended, 60L * 60 * 60 * 2)) << Seen(seen);
    EXPECT_EQ(seen, panels) << Seen(seen);
    EXPECT_GE(scenes, 32 + 8) << "every level played, and the hidden rooms";
    EXPECT_EQ(DataManager::NumberWin(), wins);
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned);
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "8_4") << "the ending keeps the last level";
    EXPECT_EQ(store->GetInt("Coin", -1), earned) << "the last castle's coins are banked too";
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
    std::printf("the whole game: %d scenes, %zu panels, %d coins, %.1f s\n", scenes, seen.size(),
                earned, took.count());
}

// One world from a fresh save at its first level to the saved first level of the next, every
// panel on the way: in 2_1 and 7_1 the bot keeps to the pole (the warps of the pearl vault and the
// storm cellar are other ways on), in 5_1 it goes down to the Owl Hollow and comes out further
// along, which opens no panel.
class WorldPanelsRun : public WorldsBotRun, public ::testing::WithParamInterface<int> {};

TEST_P(WorldPanelsRun, FromAFreshSaveAtItsFirstLevelThroughEveryPanelToTheNextWorld) {
    const std::string world = std::to_string(GetParam());
    const std::string next = std::to_string(GetParam() + 1) + "_1";
    Open(world + "_1");
    ASSERT_TRUE(RunUntil([&] { return DataManager::World() == next; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen, PanelsOfRun({world + "_2", world + "_3", world + "_4", next})) << Seen(seen);
    EXPECT_GT(earned, 0);
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), next);
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldPanelsRun, ::testing::Values(2, 5, 6, 7),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return "World" + std::to_string(row.param);
                         });

}  // namespace
}  // namespace game
