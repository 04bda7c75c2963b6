// The whole game, run headless by its own executable with scripted input, judged by its state
// dump: what a player would see happen, from a fresh save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/support/GameExecutable.h"
#include "tests/game/support/TestRunFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Outcome = game_test::GameOutcome;

class GameRun : public ::testing::Test {
protected:
    Outcome Play(const std::string& args, const std::string& script) {
        return game_test::RunGameExecutable(MQ_GAME_BINARY, folder(), args, script);
    }
    const fs::path& folder() const { return run_.path(); }

    game_test::TestRunFolder run_{"mq-run"};
};

constexpr const char* kStart =
    "5 ui:ButtonContinue press\n"
    "6 ui:ButtonContinue release\n";

TEST_F(GameRun, FreshSaveOpensLevelOneAndContinueStartsPlay) {
    Outcome run = Play("--level 1_1 --frames 60", kStart);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["scene"], "MainGame");
    EXPECT_EQ(run.dump["level"]["map"], "level1_1");
    EXPECT_EQ(run.dump["timeScale"], 1.0);
    EXPECT_EQ(run.dump["gameData"]["world"], "1_1");
    EXPECT_EQ(run.dump["gameData"]["life"], 5);
    EXPECT_TRUE(run.dump["player"]["active"]);
    EXPECT_TRUE(run.dump["player"]["grounded"]);
    EXPECT_TRUE(run.dump["panels"].empty()) << "the start panel closed";
    EXPECT_LT(run.dump["hud"]["timePlay"].get<double>(), 300.0);
    EXPECT_EQ(run.dump["hud"]["world"], "World 1-1");
}

TEST_F(GameRun, ThePlayerRunsJumpsAndLands) {
    std::string map = std::string(MQ_TEST_FIXTURES) + "/level9_1.json";  // flat, then a pit
    Outcome run =
        Play("--map " + map + " --frames 200",
             std::string(kStart) + "10 D press\n20 Space press\n21 Space release\n40 D release\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    const json& player = run.dump["player"];
    EXPECT_TRUE(player["active"]);
    EXPECT_TRUE(player["grounded"]);
    EXPECT_FALSE(player["isDie"]);
    double x = player["position"][0].get<double>();
    EXPECT_GT(x, -7.5) << "ran right from the start at x = -8.04";
    EXPECT_LT(x, -5.0) << "and stopped before the pit";
}

TEST_F(GameRun, FallingIntoAPitAsksForTheContinueOfferAndFreezesTheWorld) {
    std::string map = std::string(MQ_TEST_FIXTURES) + "/level9_1.json";
    Outcome run = Play("--map " + map + " --frames 240", std::string(kStart) + "20 D press\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["timeScale"], 0.0);
    EXPECT_FALSE(run.dump["player"]["active"]);
    EXPECT_LT(run.dump["player"]["position"][1].get<double>(), -10.0);
    ASSERT_FALSE(run.dump["panels"].empty());
    EXPECT_EQ(run.dump["panels"][0], "continue offer x1");
    EXPECT_EQ(run.dump["gameData"]["life"], 5) << "a revive is offered before a life is lost";
}

TEST_F(GameRun, AMapThatIsNotAMapReturnsToTheMenu) {
    fs::path bad = folder() / "level9_9.json";
    std::ofstream(bad) << "{ this is not json";
    Outcome run = Play("--map " + bad.string() + " --frames 400", "");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["scene"], "MainMenu");
    bool reported = false;
    for (const auto& line : run.dump["errors"])
        reported |= line.get<std::string>().find("level9_9") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(GameRun, BadCommandLinesAreRefusedWithUsage) {
    std::string command = std::string(MQ_GAME_BINARY) + " --frame-time 7 > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
