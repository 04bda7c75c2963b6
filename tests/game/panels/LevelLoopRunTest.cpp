// The game itself, run headless by its own executable with scripted taps on the panels: the end
// of a level through the bonus wheel and the level-complete panel to the next level, and the
// loss of the last life through the game-over panel. The levels are world 1's own maps with the
// start moved close to the pole or to a pit, so a short script reaches the panels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "tests/game/support/GameExecutable.h"
#include "tests/game/support/TestRunFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kStartCell = 45;  // the map's item id of the player start

class LevelLoopRun : public ::testing::Test {
protected:
    // Level 1_1 saved as `name` with its start moved to (column, row).
    fs::path MapWithStartAt(const std::string& name, int column, int row) {
        std::ifstream in(std::string(MQ_SOURCE_DIR) + "/assets/maps/level1_1.json");
        json map = json::parse(in);
        const int width = map["width"];
        for (json& layer : map["layers"]) {
            if (layer["name"] != "Item") continue;
            for (json& cell : layer["data"])
                if (cell == kStartCell) cell = 0;
            layer["data"][row * width + column] = kStartCell;
        }
        fs::path file = folder() / (name + ".json");
        std::ofstream(file) << map.dump();
        return file;
    }
    // Writes progress into the run's store before the game opens it.
    void Save(int life, int coin) {
        engine::Settings::Bind(engine::SettingsStore::Open(folder() / "save" / "settings.db"));
        engine::Settings::SetInt("Life", life);
        engine::Settings::SetInt("Coin", coin);
        engine::Settings::Bind(nullptr);
    }
    json Play(const fs::path& map, int frames, const std::string& script) {
        game_test::GameOutcome run = game_test::RunGameExecutable(
            MQ_GAME_BINARY, folder(),
            "--map " + map.string() + " --frames " + std::to_string(frames), script);
        EXPECT_EQ(run.exitCode, 0);
        return run.dump;
    }
    static std::string Tap(int frame, const std::string& control) {
        return std::to_string(frame) + " ui:" + control + " press\n" + std::to_string(frame + 2) +
               " ui:" + control + " release\n";
    }
    static bool Contains(const json& list, const std::string& entry) {
        for (const json& item : list)
            if (item == entry) return true;
        return false;
    }

    const fs::path& folder() const { return run_.path(); }

    game_test::TestRunFolder run_{"mq-loop"};
};

TEST_F(LevelLoopRun, AFinishedLevelGoesThroughTheWheelAndTheCompletePanelToTheNextLevel) {
    // A few cells before the pole of 1_1; finishing "1_3" leads to the real 1_4.
    fs::path map = MapWithStartAt("level1_3", 167, 18);
    json wheel =
        Play(map, 440, Tap(10, "ButtonContinue") + Tap(14, "ButtonStart") + "20 D press\n");
    ASSERT_TRUE(wheel.is_object());
    EXPECT_TRUE(Contains(wheel["panels"], "PanelFreeCoin"));
    EXPECT_EQ(wheel["timeScale"], 0.0) << "the wheel holds the world";
    EXPECT_EQ(wheel["gameData"]["world"], "1_4") << "the finish saved the next level";
    const int bonus = wheel["gameData"]["coin"];
    EXPECT_TRUE(bonus == 20 || bonus == 50 || bonus == 10 || bonus == 100 || bonus == 30)
        << "the wheel's amount: " << bonus;

    fs::remove_all(folder() / "save");
    json next = Play(map, 900,
                     Tap(10, "ButtonContinue") + Tap(14, "ButtonStart") + "20 D press\n" +
                         Tap(450, "ButtonClose") + Tap(480, "ButtonContinue"));
    ASSERT_TRUE(next.is_object());
    EXPECT_EQ(next["scene"], "MainGame");
    EXPECT_EQ(next["level"]["map"], "level1_4");
    EXPECT_TRUE(Contains(next["panels"], "PanelStartWorld")) << next["panels"].dump();
    EXPECT_EQ(next["gameData"]["coin"], bonus) << "the same seed spins the same way";
    EXPECT_EQ(next["hud"]["world"], "World 1-4");
}

TEST_F(LevelLoopRun, TheLastLifeLostOpensGameOverAndReturnStartsANewGame) {
    Save(1, 120);
    // Three cells before the first pit of 1_1.
    fs::path map = MapWithStartAt("level1_2", 60, 18);
    json over = Play(
        map, 240,
        Tap(10, "ButtonContinue") + Tap(14, "ButtonStart") + "20 D press\n" + Tap(160, "ButtonNo"));
    ASSERT_TRUE(over.is_object());
    EXPECT_TRUE(Contains(over["panels"], "PanelGameOver")) << over["panels"].dump();
    EXPECT_EQ(over["gameData"]["coin"], 120);

    fs::remove_all(folder() / "save");
    Save(1, 120);
    json menu =
        Play(map, 500,
             Tap(10, "ButtonContinue") + Tap(14, "ButtonStart") + "20 D press\n" +
                 Tap(160, "ButtonNo") + Tap(200, "ButtonContinue") + Tap(230, "ButtonReturn"));
    ASSERT_TRUE(menu.is_object());
    EXPECT_EQ(menu["scene"], "MainMenu");
    EXPECT_EQ(menu["gameData"]["coin"], 0) << "120 coins do not buy a life";
    EXPECT_EQ(menu["gameData"]["life"], 5);
    EXPECT_EQ(menu["gameData"]["world"], "1_1");
}

TEST_F(LevelLoopRun, ThreeHundredCoinsBuyOneMoreLifeOnTheSameLevel) {
    Save(1, 300);
    fs::path map = MapWithStartAt("level1_2", 60, 18);
    json again = Play(map, 500,
                      Tap(10, "ButtonContinue") + Tap(14, "ButtonStart") + "20 D press\n" +
                          Tap(160, "ButtonNo") + Tap(200, "ButtonContinue"));
    ASSERT_TRUE(again.is_object());
    EXPECT_EQ(again["scene"], "MainGame");
    EXPECT_EQ(again["level"]["map"], "level1_2");
    EXPECT_TRUE(Contains(again["panels"], "PanelStartWorld")) << again["panels"].dump();
    EXPECT_EQ(again["gameData"]["coin"], 0);
    EXPECT_EQ(again["gameData"]["life"], 1);
}

}  // namespace
