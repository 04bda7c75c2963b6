// The autoplay bot plays world 2, the water world, at a slow, the usual and a fast frame time:
// each numbered level to its end; and the pearl vault's warp pipe on to 2_3.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "BotRun.h"

namespace {

using bot_test::Bot;
using bot_test::BotResult;
using bot_test::BotRun;

struct Case {
    const char* level;
    const char* frameTime;
    const char* outcome;
    const char* saved;  // the level saved at the end; the castle's key saves nothing until the
                        // world's end screen is left
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.level << " at " << c.frameTime;
}

class WorldTwoBotRun : public BotRun, public ::testing::WithParamInterface<Case> {};

TEST_P(WorldTwoBotRun, EndsAsItShould) {
    const Case& c = GetParam();
    BotResult run = Play(c.level, c.frameTime);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], c.outcome) << Bot(run);
    EXPECT_EQ(run.savedWorld, c.saved) << Bot(run);
    // Taking the castle's key ends the boss and opens the world's end screen.
    if (std::string(c.outcome) == "took key") {
        EXPECT_TRUE(run.dump["boss"]["isDie"]) << run.dump["boss"].dump();
        EXPECT_EQ(run.dump["panels"], nlohmann::json({"PanelEndWorld"}));
    }
    // Down a pipe the run ends while the next map is being built, with no player in the dump.
    if (run.dump["player"].is_object()) {
        EXPECT_FALSE(run.dump["player"]["isDie"]);
    }
}

const Case kCases[] = {
    {"2_1", "1/30", "finished", "2_2"},  {"2_1", "1/60", "finished", "2_2"},
    {"2_1", "1/144", "finished", "2_2"}, {"2_2", "1/30", "finished", "2_3"},
    {"2_2", "1/60", "finished", "2_3"},  {"2_2", "1/144", "finished", "2_3"},
    {"2_3", "1/30", "finished", "2_4"},  {"2_3", "1/60", "finished", "2_4"},
    {"2_3", "1/144", "finished", "2_4"}, {"2_4", "1/30", "took key", ""},
    {"2_4", "1/60", "took key", ""},     {"2_4", "1/144", "took key", ""},
};

INSTANTIATE_TEST_SUITE_P(Levels, WorldTwoBotRun, ::testing::ValuesIn(kCases));

// The warp: the pearl vault (down a pipe of 2_1) has a tall pipe on to 2_3, which skips 2_2. It
// saves 2_3 and leaves word for 2_3 to put the player at its exit pipe for the vault.
TEST_F(BotRun, TakesThePearlVaultsWarpPipeTo2_3) {
    BotResult run = Play("2bonus");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], "finished") << Bot(run);
    EXPECT_EQ(run.savedWorld, "2_3") << Bot(run);
    EXPECT_EQ(run.dump["context"]["isOutPipe"], true);
    EXPECT_EQ(run.dump["context"]["pipeString"], "level2bonus");
}

}  // namespace
