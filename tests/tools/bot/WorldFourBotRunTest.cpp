// The autoplay bot plays world 4, the fire world, through the game's own executable at a slow,
// the usual and a fast frame rate: each numbered level to its pole with the next level saved
// (4_1 by way of the Ash Cellar under it), the castle to its key past the live boss.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "BotRun.h"

namespace {

using nlohmann::json;

struct Case {
    const char* level;
    const char* frameTime;
    const char* outcome;
    const char* saved;  // the level saved at the pole; the castle ends on the world-end screen
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.level << " at " << c.frameTime;
}

class WorldFourBotRun : public bot_test::BotRun, public ::testing::WithParamInterface<Case> {};

TEST_P(WorldFourBotRun, PlaysTheLevelToItsEnd) {
    const Case& c = GetParam();
    const bot_test::BotResult run = Play(c.level, c.frameTime);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], c.outcome) << bot_test::Bot(run);
    if (c.saved) {
        EXPECT_EQ(run.savedWorld, c.saved) << bot_test::Bot(run);
    }
    const json& bot = run.dump["bot"];
    if (std::string(c.level) == "4_1") {
        EXPECT_EQ(bot["maps"], json({"level4_1", "level4bonus", "level4_1"}))
            << "down the pipe into the Ash Cellar and out again further along";
    }
    if (std::string(c.level) == "4_4") {
        EXPECT_FALSE(run.dump["player"]["isDie"]);
        EXPECT_TRUE(run.dump["boss"]["isDie"]) << "the key kills the boss";
        EXPECT_EQ(run.dump["panels"], json({"PanelEndWorld"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    FireWorld, WorldFourBotRun,
    ::testing::Values(
        Case{"4_1", "1/30", "finished", "4_2"}, Case{"4_1", "1/60", "finished", "4_2"},
        Case{"4_1", "1/144", "finished", "4_2"}, Case{"4_2", "1/30", "finished", "4_3"},
        Case{"4_2", "1/60", "finished", "4_3"}, Case{"4_2", "1/144", "finished", "4_3"},
        Case{"4_3", "1/30", "finished", "4_4"}, Case{"4_3", "1/60", "finished", "4_4"},
        Case{"4_3", "1/144", "finished", "4_4"}, Case{"4_4", "1/30", "took key", nullptr},
        Case{"4_4", "1/60", "took key", nullptr}, Case{"4_4", "1/144", "took key", nullptr}),
    [](const ::testing::TestParamInfo<Case>& param) {
        std::string name = std::string("Level") + param.param.level + "_At" + param.param.frameTime;
        for (char& ch : name)
            if (ch == '/') ch = '_';
        return name;
    });

}  // namespace
