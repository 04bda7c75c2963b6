// The game itself, headless, on the castle-yard map (one of each hazard): a scripted player runs
// past a cannon, a fire chain and a live boss to the key, which ends the castle and kills the
// boss. Judged by the state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json Play(const fs::path& folder, const std::string& script, int frames) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "input.txt") << script;
    const std::string command =
        std::string(MQ_GAME_BINARY) + " --headless --seed 1 --settings " +
        (folder / "save").string() + " --map " + MQ_TEST_FIXTURES + "/level9_4.json" + " --input " +
        (folder / "input.txt").string() + " --frames " + std::to_string(frames) + " --dump " +
        (folder / "dump.json").string() + " > " + (folder / "log.txt").string() + " 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(folder / "dump.json");
    return in ? json::parse(in, nullptr, false) : json();
}

constexpr const char* kRun =
    "5 ui:ButtonContinue press\n"
    "6 ui:ButtonContinue release\n"
    "8 ui:ButtonStart press\n"  // past the first level the boosts come first; none is taken
    "9 ui:ButtonStart release\n"
    "30 D press\n"
    "102 Space press\n"  // over the cannon on its pillar
    "116 Space release\n"
    "216 Space press\n"  // under the fire chain, then over the boss
    "230 Space release\n";

TEST(CastleYardRun, PastACannonAFireChainAndALiveBossToTheKeyThatKillsIt) {
    const fs::path folder = fs::temp_directory_path() / "mq-castle-yard";
    // Half-way the boss is awake and well, and the player alive in front of it.
    json half = Play(folder, kRun, 200);
    ASSERT_TRUE(half.is_object());
    EXPECT_TRUE(half["boss"]["isActive"]);
    EXPECT_EQ(half["boss"]["hitPoints"], 5);
    EXPECT_FALSE(half["player"]["isDie"]);

    json end = Play(folder, kRun, 420);
    ASSERT_TRUE(end.is_object());
    EXPECT_FALSE(end["player"]["isDie"]);
    EXPECT_TRUE(end["player"]["isAutoMove"]) << "the key took the player over";
    EXPECT_LE(end["boss"]["hitPoints"].get<int>(), 0) << "the key's 10 damage";
    EXPECT_FALSE(end["boss"]["inPlay"]) << "it fell out of the castle";
    bool worldEnd = false;
    for (const json& panel : end["panels"])
        worldEnd |= panel == "PanelEndWorld";
    EXPECT_TRUE(worldEnd) << end["panels"].dump();
    fs::remove_all(folder);
}

}  // namespace
