// The autoplay bot plays world 1 through the game's own executable, headless, from a fresh save:
// each numbered level to its end, with the level it saves read back from the settings file as
// the next start of the game would read it.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BotRun.h"

namespace {

using bot_test::Bot;
using bot_test::BotResult;
using bot_test::BotRun;
using nlohmann::json;

// A death the bot cannot see happen (the level's time runs out while it stands at a wall too
// high to jump) still ends its run as died, once the continue panel is open.
TEST_F(BotRun, ADeathPanelEndsTheRunAsDied) {
    BotResult run =
        Play("9_6", "1/10", "--map " + std::string(MQ_TEST_FIXTURES) + "/level9_6.json");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], "died") << Bot(run);
    EXPECT_LT(run.dump["frame"].get<int>(), 3100) << "the run ends as the panel opens";
}

// Each numbered level ends at its pole with the next level saved.
void ExpectFinished(const BotResult& run, const char* saved) {
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], "finished") << Bot(run);
    EXPECT_EQ(run.savedWorld, saved) << Bot(run);
}

TEST_F(BotRun, Finishes1_1) {
    ExpectFinished(Play("1_1"), "1_2");
}

// Down the pipe into the coin room, through it and out of its sideways pipe, which comes out
// further along 1_2: three builds of the game scene, the player placed at the exit pipe.
TEST_F(BotRun, TakesThePipeOf1_2ToTheCoinRoomAndBack) {
    BotResult run = Play("1_2");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["maps"], json({"level1_2", "level1bonus", "level1_2"})) << Bot(run);
}

TEST_F(BotRun, Finishes1_2) {
    ExpectFinished(Play("1_2"), "1_3");
}

// The bot leaves gift boxes alone; one a watcher opens while it plays (the box over the first
// boxes of 1_2) freezes the level until the bot closes the reward, and the level still ends.
TEST_F(BotRun, ClosesTheRewardOfAGiftSomeoneElseOpensAndFinishes1_2) {
    const std::string script = (folder_ / "gift.txt").string();
    std::ofstream(script) << "t2 ui:Gift press\nt2.05 ui:Gift release\n";
    BotResult run = Play("1_2", "1/60", "--input " + script);
    ExpectFinished(run, "1_3");
    bool opened = false;
    for (const json& event : run.dump["analytics"])
        opened = opened || event["name"] == "video_free_gift_ingame";
    EXPECT_TRUE(opened) << "the tap reached the box";
    bool granted = false;
    for (const json& line : run.dump["errors"])
        granted = granted || line.get<std::string>().find("Video gift: ") != std::string::npos;
    EXPECT_TRUE(granted) << "the reward was drawn and granted";
}

TEST_F(BotRun, Finishes1_3) {
    ExpectFinished(Play("1_3"), "1_4");
}

// The castle's end: past the lava, the fire chains with walkers under them, the cannons and the
// boss, which is still alive when the player takes the key, and dies of it.
TEST_F(BotRun, TakesTheKeyOf1_4PastTheLiveBoss) {
    BotResult run = Play("1_4");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], "took key") << Bot(run);
    EXPECT_FALSE(run.dump["player"]["isDie"]);
    ASSERT_TRUE(run.dump["boss"].is_object());
    EXPECT_TRUE(run.dump["boss"]["isDie"]) << run.dump["boss"].dump();
    EXPECT_EQ(run.dump["panels"], json({"PanelEndWorld"}));
}

// A replay of frame numbers would drift at another frame time; the bot reacts instead. Each level
// at a slow and a fast frame rate, ending as it ends at 1/60 s.
TEST_F(BotRun, FinishesEachLevelAtThirtyAndAtOneHundredFortyFourFramesPerSecond) {
    struct Case {
        const char* level;
        const char* frameTime;
        const char* outcome;
        const char* saved;  // the level saved at the end
    };
    const Case cases[] = {
        {"1_1", "1/30", "finished", "1_2"}, {"1_1", "1/144", "finished", "1_2"},
        {"1_2", "1/30", "finished", "1_3"}, {"1_2", "1/144", "finished", "1_3"},
        {"1_3", "1/30", "finished", "1_4"}, {"1_3", "1/144", "finished", "1_4"},
        {"1_4", "1/30", "took key", "1_4"}, {"1_4", "1/144", "took key", "1_4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " at " + c.frameTime);
        BotResult run = Play(c.level, c.frameTime);
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_TRUE(run.dump.is_object());
        EXPECT_EQ(run.dump["bot"]["outcome"], c.outcome) << Bot(run);
        EXPECT_EQ(run.savedWorld, c.saved);
    }
}

}  // namespace
