// The autoplay bot plays world 5, the night woods, at a slow, the usual and a fast frame time:
// each numbered level to its end, the first one through the owl hollow under it.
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

class WorldFiveBotRun : public BotRun, public ::testing::WithParamInterface<Case> {};

TEST_P(WorldFiveBotRun, EndsAsItShould) {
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
    if (run.dump["player"].is_object()) {
        EXPECT_FALSE(run.dump["player"]["isDie"]);
    }
}

const Case kCases[] = {
    {"5_1", "1/30", "finished", "5_2"},  {"5_1", "1/60", "finished", "5_2"},
    {"5_1", "1/144", "finished", "5_2"}, {"5_2", "1/30", "finished", "5_3"},
    {"5_2", "1/60", "finished", "5_3"},  {"5_2", "1/144", "finished", "5_3"},
    {"5_3", "1/30", "finished", "5_4"},  {"5_3", "1/60", "finished", "5_4"},
    {"5_3", "1/144", "finished", "5_4"}, {"5_4", "1/30", "took key", ""},
    {"5_4", "1/60", "took key", ""},     {"5_4", "1/144", "took key", ""},
};

INSTANTIATE_TEST_SUITE_P(Levels, WorldFiveBotRun, ::testing::ValuesIn(kCases));

}  // namespace
