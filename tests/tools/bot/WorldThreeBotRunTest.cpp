// The autoplay bot plays world 3, the sky world, through the game's own executable, headless,
// from a fresh save: each level to its pole (or the castle's key) at a slow, the usual and a fast
// frame time, and 3_1 through its hidden level and back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct BotRunResult {
    int exitCode = -1;
    json dump;
    std::string savedWorld;
};

// One run of the game with the bot from level `id` in a folder of the test's own; the game time
// limit is generous, the bot ends the run as soon as it is done.
BotRunResult PlayWithBot(const std::string& id, const std::string& frameTime) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "-" + test->name();
    for (char& c : name)
        if (c == '/') c = '-';
    const fs::path folder = fs::temp_directory_path() / ("mq-bot3-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path dump = folder / "dump.json";
    std::string command = std::string(MQ_GAME_BINARY) + " --headless --bot --level " + id +
                          " --frame-time " + frameTime + " --seconds 400 --settings " +
                          (folder / "save").string() + " --dump " + dump.string() + " > " +
                          (folder / "log.txt").string() + " 2>&1";
    BotRunResult run;
    run.exitCode = std::system(command.c_str());
    std::ifstream in(dump);
    if (in) run.dump = json::parse(in, nullptr, false);
    if (auto store = engine::SettingsStore::Open(folder / "save" / "settings.db"))
        run.savedWorld = store->GetString("World", "");
    if (!::testing::Test::HasFailure()) fs::remove_all(folder);
    return run;
}

std::string Bot(const BotRunResult& run) {
    return run.dump.is_object() && run.dump.contains("bot") ? run.dump["bot"].dump() : "no dump";
}

struct Case {
    const char* level;
    const char* frameTime;
    const char* outcome;
    const char* saved;  // the level saved at the end; the castle saves nothing at its key
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.level << " at " << c.frameTime;
}

class WorldThreeBotRun : public ::testing::TestWithParam<Case> {};

// A replay of frame numbers would drift at another frame time; the bot reacts instead, and every
// level ends as it ends at 1/60 s.
TEST_P(WorldThreeBotRun, Finishes) {
    const Case& c = GetParam();
    BotRunResult run = PlayWithBot(c.level, c.frameTime);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["outcome"], c.outcome) << Bot(run);
    if (c.saved) {
        EXPECT_EQ(run.savedWorld, c.saved) << Bot(run);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WorldThreeBotRun,
    ::testing::Values(
        Case{"3_1", "1/30", "finished", "3_2"}, Case{"3_1", "1/60", "finished", "3_2"},
        Case{"3_1", "1/144", "finished", "3_2"}, Case{"3_2", "1/30", "finished", "3_3"},
        Case{"3_2", "1/60", "finished", "3_3"}, Case{"3_2", "1/144", "finished", "3_3"},
        Case{"3_3", "1/30", "finished", "3_4"}, Case{"3_3", "1/60", "finished", "3_4"},
        Case{"3_3", "1/144", "finished", "3_4"}, Case{"3_4", "1/30", "took key", nullptr},
        Case{"3_4", "1/60", "took key", nullptr}, Case{"3_4", "1/144", "took key", nullptr}),
    [](const ::testing::TestParamInfo<Case>& row) {
        std::string name = std::string("Level") + row.param.level + "At" + row.param.frameTime;
        for (char& c : name)
            if (c == '/') c = '_';
        return name;
    });

// Down the pipe of 3_1 into the sky vault and out of its sideways pipe, further along 3_1.
TEST(WorldThreeBotRunPipes, TakesThePipeOf3_1ToTheSkyVaultAndBack) {
    BotRunResult run = PlayWithBot("3_1", "1/60");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["bot"]["maps"], json({"level3_1", "level3bonus", "level3_1"})) << Bot(run);
}

}  // namespace
