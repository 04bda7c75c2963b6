// The whole game, run headless by its own executable with scripted input, judged by its state
// dump: what a player would see happen, from a fresh save.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/game/support/GameExecutable.h"
#include "tests/game/support/TestRunFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Outcome = game_test::GameOutcome;

// GoogleTest builds a new fixture for each test, so each gets its own run folder, while several
// runs inside one test share it.
class GameRun : public ::testing::Test {
protected:
    // Gives back the exit code and the parsed state dump. Tests check that the dump is an object
    // before they read fields from it.
    Outcome Play(const std::string& args, const std::string& script) {
        return game_test::RunGameExecutable(MQ_GAME_BINARY, folder(), args, script);
    }
    const fs::path& folder() const { return run_.path(); }

    game_test::TestRunFolder run_{"mq-run"};
};

// Each line is a frame, a control and an action. Scripts that need play to begin put these lines
// first, as the start panel holds the level until its button is pressed and released.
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
    // A clock below 300 shows that level time has really run, which a closed panel alone would
    // not.
    EXPECT_LT(run.dump["hud"]["timePlay"].get<double>(), 300.0);
    EXPECT_EQ(run.dump["hud"]["world"], "World 1-1");
}

TEST_F(GameRun, ThePlayerRunsJumpsAndLands) {
    std::string map = std::string(MQ_TEST_FIXTURES) + "/level9_1.json";  // flat, then a pit
    // D is held from frame 10 to 40 and the jump falls in the middle of the run. The frames left
    // up to 200 give the player time to land and stop.
    Outcome run =
        Play("--map " + map + " --frames 200",
             std::string(kStart) + "10 D press\n20 Space press\n21 Space release\n40 D release\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    const json& player = run.dump["player"];
    EXPECT_TRUE(player["active"]);
    EXPECT_TRUE(player["grounded"]);
    EXPECT_FALSE(player["isDie"]);
    // From -8.04, passing -7.5 takes a run of more than 0.54 units.
    double x = player["position"][0].get<double>();
    EXPECT_GT(x, -7.5) << "ran right from the start at x = -8.04";
    EXPECT_LT(x, -5.0) << "and stopped before the pit";
}

TEST_F(GameRun, FallingIntoAPitAsksForTheContinueOfferAndFreezesTheWorld) {
    std::string map = std::string(MQ_TEST_FIXTURES) + "/level9_1.json";
    // D is never released here, so the player keeps running until the ground ends.
    Outcome run = Play("--map " + map + " --frames 240", std::string(kStart) + "20 D press\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_EQ(run.dump["timeScale"], 0.0);
    EXPECT_FALSE(run.dump["player"]["active"]);
    EXPECT_LT(run.dump["player"]["position"][1].get<double>(), -10.0);
    // An assertion, because the next line reads the first element and an empty list has none.
    ASSERT_FALSE(run.dump["panels"].empty());
    EXPECT_EQ(run.dump["panels"][0], "continue offer x1");
    EXPECT_EQ(run.dump["gameData"]["life"], 5) << "a revive is offered before a life is lost";
}

// A headless run is a script's or CI's: a level it cannot play fails it, with the reason.
TEST_F(GameRun, HeadlessRunsThatCannotPlayTheirLevelFail) {
    fs::path bad = folder() / "level9_9.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game opens it. It exists and can be read, but does not parse.
    std::ofstream(bad) << "{ this is not json";
    Outcome run = Play("--map " + bad.string() + " --frames 400", "");
    EXPECT_NE(run.exitCode, 0);
    ASSERT_TRUE(run.dump.is_object());
    EXPECT_LT(run.dump["frame"].get<int>(), 10) << "it stops as the level fails";
    // The failure has to name the file, in whichever of the error lines it appears.
    bool reported = false;
    for (const auto& line : run.dump["errors"])
        reported |= line.get<std::string>().find("level9_9") != std::string::npos;
    EXPECT_TRUE(reported);

    // An argument list and the text its run must leave in the log.
    struct Case {
        std::string args, line;
    };
    const Case cases[] = {
        {"--level 9_77", "Level 9_77 is not among the game's maps"},
        {"--map " + (folder() / "level9_8.json").string(), "Cannot read map file"},
    };
    // Neither map exists: one is an unknown level name, the other a path in the run folder that
    // was never written. The reason is looked up in log.txt, which is read after each run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Outcome failed = Play(c.args + " --frames 60", "");
        EXPECT_NE(failed.exitCode, 0);
        std::ifstream log(folder() / "log.txt");
        const std::string text{std::istreambuf_iterator<char>(log), {}};
        EXPECT_NE(text.find(c.line), std::string::npos) << text;
    }
}

// Long sessions keep only the newest error lines for the dump.
TEST_F(GameRun, TheDumpKeepsABoundedTailOfTheErrorLines) {
    // Each of the 3000 lines is malformed and gives an error of its own, far more than the dump
    // may hold.
    std::string script;
    for (int i = 0; i < 3000; ++i)
        script += "bad line " + std::to_string(i) + "\n";
    Outcome run = Play("--level 1_1 --frames 5", script);
    ASSERT_TRUE(run.dump.is_object());
    const auto& errors = run.dump["errors"];
    EXPECT_LE(errors.size(), 300u);
    // The first entry stands for what was dropped, and it counts towards the limit of 300.
    EXPECT_NE(errors[0].get<std::string>().find("earlier error lines left out"), std::string::npos);
    bool newest = false;
    for (const auto& line : errors)
        newest |= line.get<std::string>().find("line 3000") != std::string::npos;
    EXPECT_TRUE(newest) << errors.dump();
}

// A screenshot asked for a frame the run never reaches is a failure, not a silent success.
TEST_F(GameRun, AScreenshotPastTheLastFrameFailsTheRun) {
    fs::path shot = folder() / "late.png";
    // The picture is due at frame 50, but the run ends after 10.
    Outcome run = Play("--level 1_1 --frames 10 --screenshot 50:" + shot.string(), "");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(fs::exists(shot));
    ASSERT_TRUE(run.dump.is_object());
    // The dump must also say which picture was not taken.
    bool reported = false;
    for (const auto& line : run.dump["errors"])
        reported |= line.get<std::string>().find("late.png") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Without its assets the game would open a blank window with invisible buttons: it stops with
// one message and its own exit code instead.
TEST_F(GameRun, UnusableAssetsStopTheGameWithOneMessage) {
    // A copy of what the game checks, with one font left out or damaged.
    auto assets = [&](const std::string& name, const std::string& missing,
                      const std::string& damaged) {
        const fs::path from = MQ_ASSET_DIR, to = folder() / name;
        for (std::string file :
             {"catalogue.json", "sprites/ui.json", "sprites/ui.png", "fonts/DejaVuSans.ttf",
              "fonts/DejaVuSans-Bold.ttf", "fonts/LeagueSpartan-Black.otf"}) {
            if (file.ends_with(missing)) continue;
            fs::create_directories((to / file).parent_path());
            // The files are copied, so damaging one below leaves the real assets as they are.
            fs::copy_file(from / file, to / file);
            // Opening with trunc empties the copy first, so the file is present under its right
            // name but holds no font.
            if (file.ends_with(damaged)) std::ofstream(to / file, std::ios::trunc) << "not a font";
        }
        return to;
    };
    // No file name in the list ends in "-", so that argument means that nothing is left out or
    // nothing is damaged.
    const fs::path fontless = assets("fontless", "LeagueSpartan-Black.otf", "-");
    const fs::path damaged = assets("damaged", "-", "DejaVuSans-Bold.ttf");

    // An asset folder and the name that the message must mention. The first folder is never
    // created.
    struct Case {
        fs::path assets;
        const char* names;
    } cases[] = {{folder() / "nowhere", "nowhere"},
                 {fontless, "LeagueSpartan-Black.otf"},
                 {damaged, "DejaVuSans-Bold.ttf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assets.string());
        fs::path log = folder() / "log.txt";
        // The shell sets MQ_ASSETS for this one process and sends both output streams to the log,
        // so the message is found whichever stream it goes to.
        std::string command = "MQ_ASSETS=" + c.assets.string() + " " + MQ_GAME_BINARY +
                              " --headless --settings " + (folder() / "save").string() +
                              " --level 1_1 --frames 5 > " + log.string() + " 2>&1";
        int status = std::system(command.c_str());
        // WEXITSTATUS has a meaning only for a process that exited normally.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3);
        std::ifstream in(log);
        // The extra parentheses keep the line from being read as a function declaration.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("cannot start"), std::string::npos) << text;
        EXPECT_NE(text.find(c.names), std::string::npos) << text;
        // The first and last match are the same only when the text occurs once. Had it been
        // absent, both would be npos and also equal, which the first search above rules out.
        EXPECT_EQ(text.find("cannot start"), text.rfind("cannot start")) << "one message";
    }
}

TEST_F(GameRun, BadCommandLinesAreRefusedWithUsage) {
    // All output is thrown away, so only the exit status is judged.
    std::string command = std::string(MQ_GAME_BINARY) + " --frame-time 7 > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
