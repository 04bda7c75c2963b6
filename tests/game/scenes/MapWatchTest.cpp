// Live map reloading: the game's own executable runs a level under --watch while the test saves
// its map file, first with a new tile and then broken, as a designer's editor would.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/game/support/TestRunFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

constexpr int kCloudMid = 52;  // a tile the fixture map does not have
constexpr int kBlock = 12;
constexpr int kNewTileCell = 12 + 5 * 30;  // column 12, row 5 of the 30-cell-wide fixture

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the file the way an editor's save does: written beside it, then renamed over it.
void Save(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".saving";
    std::ofstream(temporary, std::ios::binary) << text;
    fs::rename(temporary, file);
}

class MapWatch : public ::testing::Test {
protected:
    void TearDown() override { Stop(); }

    void Start(const std::string& args) {
        std::ofstream(folder() / "input.txt") << "5 ui:ButtonContinue press\n"
                                                 "6 ui:ButtonContinue release\n"
                                                 "10 D press\n"
                                                 "40 D release\n";
        std::string command =
            std::string("exec ") + MQ_GAME_BINARY +
            " --headless --watch --seconds 100000 --settings " + (folder() / "save").string() +
            " --input " + (folder() / "input.txt").string() + " --dump " +
            (folder() / "dump.json").string() + " " + args + " > " + log().string() + " 2>&1";
        const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
        ASSERT_EQ(
            posix_spawn(&pid_, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    }
    // Waits (up to a minute) until the log holds `fragment` `count` times.
    bool WaitForLog(const std::string& fragment, int count = 1) {
        for (auto end = std::chrono::steady_clock::now() + 60s;
             std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(20ms)) {
            std::string text = ReadAll(log());
            int seen = 0;
            for (size_t at = text.find(fragment); at != std::string::npos;
                 at = text.find(fragment, at + 1))
                ++seen;
            if (seen >= count) return true;
        }
        return false;
    }
    // Ends the run as closing the window would, and returns its dump.
    json Stop() {
        if (pid_ <= 0) return nullptr;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return json::parse(ReadAll(folder() / "dump.json"), nullptr, false);
    }
    const fs::path& folder() const { return run_.path(); }
    fs::path log() const { return folder() / "log.txt"; }

    game_test::TestRunFolder run_{"mq-watch"};
    pid_t pid_ = 0;
};

TEST_F(MapWatch, ASavedMapRebuildsTheLevelAndABrokenOneLeavesItRunning) {
    const fs::path map = folder() / "level9_1.json";
    const std::string original = ReadAll(std::string(MQ_TEST_FIXTURES) + "/level9_1.json");
    std::ofstream(map, std::ios::binary) << original;
    Start("--map " + map.string());
    ASSERT_TRUE(WaitForLog("Watching " + map.string())) << ReadAll(log());
    // Let the player run off its start before the save.
    std::this_thread::sleep_for(500ms);

    json edited = json::parse(original);
    for (json& layer : edited["layers"])
        if (layer["name"] == "Map") layer["data"][kNewTileCell] = kCloudMid;
    Save(map, edited.dump());
    ASSERT_TRUE(WaitForLog("reloaded from")) << ReadAll(log());

    Save(map, original.substr(0, original.size() / 2));
    ASSERT_TRUE(WaitForLog("was not reloaded")) << ReadAll(log());
    std::this_thread::sleep_for(50ms);  // the game runs on past the broken save

    json dump = Stop();
    ASSERT_TRUE(dump.is_object()) << ReadAll(log());
    EXPECT_EQ(dump["scene"], "MainGame");
    EXPECT_EQ(dump["level"]["map"], "level9_1");
    EXPECT_EQ(dump["watch"]["reloads"], 1);
    EXPECT_EQ(dump["watch"]["refused"], 1);
    EXPECT_EQ(dump["watch"]["tiles"].value(std::to_string(kCloudMid), 0), 1)
        << "the new tile is in the rebuilt level, and stays when the broken save is refused";
    // One line about the broken save, and nothing else about the map.
    std::vector<std::string> aboutTheMap;
    for (const json& line : dump["errors"])
        if (line.get<std::string>().find("level9_1") != std::string::npos)
            aboutTheMap.push_back(line);
    ASSERT_EQ(aboutTheMap.size(), 1u) << dump["errors"].dump();
    EXPECT_NE(aboutTheMap[0].find("was not reloaded: not valid JSON"), std::string::npos);
    // Play went on where it was: the start panel stays closed and the player keeps its place
    // (it starts at x = -8.07 and ran right for half a second). The clock may have run out by
    // now (headless frames run far faster than real time), which only offers a continue.
    for (const json& panel : dump["panels"])
        EXPECT_NE(panel, "PanelStartWorld");
    EXPECT_TRUE(dump["player"]["active"]);
    EXPECT_GT(dump["player"]["position"][0].get<double>(), -7.0) << dump["player"].dump();
}

// A save that walls in the player's place: the rebuilt level starts the player at the map's start.
TEST_F(MapWatch, APlaceNoLongerOpenStartsThePlayerAtTheStart) {
    const fs::path map = folder() / "level9_1.json";
    const std::string original = ReadAll(std::string(MQ_TEST_FIXTURES) + "/level9_1.json");
    std::ofstream(map, std::ios::binary) << original;
    Start("--map " + map.string());
    ASSERT_TRUE(WaitForLog("Watching " + map.string())) << ReadAll(log());
    std::this_thread::sleep_for(500ms);

    // Blocks in columns 6 to 8 of rows 17 and 18, where the player stopped (x = -5.8).
    json edited = json::parse(original);
    for (json& layer : edited["layers"]) {
        if (layer["name"] == "Map")
            for (int column = 6; column <= 8; ++column)
                for (int row = 17; row <= 18; ++row)
                    layer["data"][column + row * 30] = kBlock;
        if (layer["name"] == "Collider")
            layer["objects"].push_back({{"x", 336},
                                        {"y", 952},
                                        {"id", 3},
                                        {"polygon",
                                         {{{"x", 0}, {"y", 0}},
                                          {{"x", 168}, {"y", 0}},
                                          {{"x", 168}, {"y", 112}},
                                          {{"x", 0}, {"y", 112}}}}});
    }
    Save(map, edited.dump());
    ASSERT_TRUE(WaitForLog("reloaded from")) << ReadAll(log());
    std::this_thread::sleep_for(50ms);

    json dump = Stop();
    ASSERT_TRUE(dump.is_object()) << ReadAll(log());
    EXPECT_EQ(dump["watch"]["reloads"], 1);
    EXPECT_EQ(dump["watch"]["tiles"].value(std::to_string(kBlock), 0), 6);
    EXPECT_TRUE(dump["player"]["active"]);
    EXPECT_LT(dump["player"]["position"][0].get<double>(), -7.5) << dump["player"].dump();
}

}  // namespace
