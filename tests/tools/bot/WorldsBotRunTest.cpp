// The autoplay bot plays worlds 2 onwards through the game's own executable, headless, from a
// fresh save: every numbered level to its pole (or its castle's key) at a slow, the usual and a
// fast frame time, one CTest case each so they run side by side; then each world's pipes.
//
// A replay of frame numbers would drift at another frame time; the bot reacts instead, so every
// level must end as it ends at 1/60 s. A new world is one more INSTANTIATE line.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "BotRun.h"

namespace {

using bot_test::Bot;
using bot_test::BotResult;
using bot_test::BotRun;
using nlohmann::json;

struct Case {
    int world;
    int level;
    std::string frameTime;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.world << "_" << c.level << " at " << c.frameTime;
}

std::vector<Case> WorldCases(int world) {
    std::vector<Case> cases;
    for (int level = 1; level <= 4; ++level)
        for (const char* frameTime : {"1/30", "1/60", "1/144"})
            cases.push_back({world, level, frameTime});
    return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& row) {
    std::string name = "Level" + std::to_string(row.param.world) + "_" +
                       std::to_string(row.param.level) + "At" + row.param.frameTime;
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

// Levels whose bot route goes down a pipe into the world's hidden room and comes out again
// further along, whatever the frame time.
const std::map<std::string, json> kRoutesThroughHiddenRooms = {
    {"3_1", json({"level3_1", "level3bonus", "level3_1"})},
    {"4_1", json({"level4_1", "level4bonus", "level4_1"})},
    {"8_1", json({"level8_1", "level8bonus", "level8_1"})},
};

class WorldBotRun : public BotRun, public ::testing::WithParamInterface<Case> {};

TEST_P(WorldBotRun, EndsAsItShould) {
    const Case& c = GetParam();
    const std::string id = std::to_string(c.world) + "_" + std::to_string(c.level);
    const bool castle = c.level == 4;
    BotResult run = Play(id, c.frameTime);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], castle ? "took key" : "finished") << Bot(run);
    // The pole saves the next level; the castle's key saves nothing until the world's end screen
    // is left.
    const std::string next = std::to_string(c.world) + "_" + std::to_string(c.level + 1);
    EXPECT_EQ(run.savedWorld, castle ? "" : next) << Bot(run);
    if (castle) {
        EXPECT_TRUE(run.dump["boss"]["isDie"]) << "the key ends the boss: " << run.dump["boss"];
        EXPECT_EQ(run.dump["panels"], json({"PanelEndWorld"}));
    }
    if (auto route = kRoutesThroughHiddenRooms.find(id); route != kRoutesThroughHiddenRooms.end()) {
        EXPECT_EQ(run.dump["bot"]["maps"], route->second) << Bot(run);
    }
    // Down a pipe the run ends while the next map is being built, with no player in the dump.
    if (run.dump["player"].is_object()) {
        EXPECT_FALSE(run.dump["player"]["isDie"]);
    }
}

INSTANTIATE_TEST_SUITE_P(World2, WorldBotRun, ::testing::ValuesIn(WorldCases(2)), CaseName);
INSTANTIATE_TEST_SUITE_P(World3, WorldBotRun, ::testing::ValuesIn(WorldCases(3)), CaseName);
INSTANTIATE_TEST_SUITE_P(World4, WorldBotRun, ::testing::ValuesIn(WorldCases(4)), CaseName);
INSTANTIATE_TEST_SUITE_P(World5, WorldBotRun, ::testing::ValuesIn(WorldCases(5)), CaseName);
INSTANTIATE_TEST_SUITE_P(World6, WorldBotRun, ::testing::ValuesIn(WorldCases(6)), CaseName);
INSTANTIATE_TEST_SUITE_P(World7, WorldBotRun, ::testing::ValuesIn(WorldCases(7)), CaseName);
INSTANTIATE_TEST_SUITE_P(World8, WorldBotRun, ::testing::ValuesIn(WorldCases(8)), CaseName);

// Warp pipes: a hidden room with a tall pipe that skips a level. The run saves the level it lands
// in and leaves word for that level to put the player at its exit pipe for the room.
struct Warp {
    const char* room;   // the --level id of the hidden room
    const char* lands;  // the level saved
    const char* pipe;   // the word left for the landing level
};

void PrintTo(const Warp& w, std::ostream* out) {
    *out << w.room << " to " << w.lands;
}

class WarpPipeRun : public BotRun, public ::testing::WithParamInterface<Warp> {};

TEST_P(WarpPipeRun, SkipsAheadAndComesOutOfTheRightPipe) {
    const Warp& w = GetParam();
    BotResult run = Play(w.room);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], "finished") << Bot(run);
    EXPECT_EQ(run.savedWorld, w.lands) << Bot(run);
    EXPECT_EQ(run.dump["context"]["isOutPipe"], true);
    EXPECT_EQ(run.dump["context"]["pipeString"], w.pipe);
}

INSTANTIATE_TEST_SUITE_P(Rooms, WarpPipeRun,
                         ::testing::Values(Warp{"2bonus", "2_3", "level2bonus"},
                                           Warp{"6bonus", "6_3", "level6bonus"},
                                           Warp{"7bonus", "7_3", "level7bonus"}),
                         [](const ::testing::TestParamInfo<Warp>& row) {
                             return std::string("From") + row.param.room;
                         });

}  // namespace
