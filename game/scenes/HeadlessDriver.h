#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/StateDump.h"

namespace engine {
class Application;
class World;
}  // namespace engine

namespace game {

// What a run of the game is asked to do: headless for tests, tools and the bot, or in a window
// for people. Parsed from the command line (see Usage()).
struct RunOptions {
    bool headless = false;
    bool fullscreen = false;
    int width = 1280, height = 720;
    std::filesystem::path settingsFolder;  // empty: the platform's user data folder
    std::string level;                     // play this level identifier ("1_2", "1bonus")
    std::filesystem::path mapFile;         // an extra map; played unless --level names another
    float frameTime = 1.0f / 60.0f;        // headless frame time
    std::filesystem::path inputFile;       // scripted input (see InputScript)
    long frames = 0;                       // stop after this many frames (0: no limit)
    double seconds = 0;                    // or after this much frame time
    std::vector<std::pair<long, std::string>> screenshots;  // frame -> PNG path
    std::filesystem::path dumpFile;                         // JSON state at the end
    unsigned seed = 1;                                      // random numbers, for repeatable runs
    std::string adScript;  // scripted ad outcomes (headless runs always script their ads)
    // The autoplay bot plays the level (tools/bot) and the run ends once it is done.
    bool bot = false;
    std::filesystem::path recordFile;     // write the run as a replay (see ReplayFile.h)
    std::filesystem::path replayFile;     // play a replay back instead of live input
    std::optional<uint32_t> houseAdSeed;  // house ads with this seed (recorded window runs)
    // A caller that embeds the game (tests) may step it as a window would: its own frame time
    // for each frame, and work before each frame (pushing SDL events as the devices do).
    std::function<float(long frame)> frameTimeOf;
    std::function<void(long frame)> beforeFrame;
    bool cheats = false;                     // the menu's cheat button (testers)
    std::filesystem::path remoteConfigFile;  // what a remote-configuration fetch reads
    // Rebuilds the level when its map file changes on disk (MapWatcher).
    bool watch = false;
    // Prints the start-up and level-load figures the game measures on itself.
    bool timings = false;
};

// Plays the level in a person's place for --bot, with the player's own controls. The executable
// hands one in (the autoplay bot of tools/bot), so the game's libraries never depend on a tool.
class Autoplayer {
public:
    virtual ~Autoplayer() = default;
    // Sets this frame's controls; called once before each frame.
    virtual void Step(engine::World& world) = 0;
    // True once it is done and the run ends.
    virtual bool Done() const = 0;
    // The dump's "bot" section: how the run ended and what it saw.
    virtual nlohmann::json Report() const = 0;
};
using AutoplayerFactory = std::function<std::unique_ptr<Autoplayer>()>;

// Parses argv; false (with the problem in `error`) on a bad command line.
bool ParseRunOptions(int argc, char** argv, RunOptions& options, std::string& error);
const char* Usage();

// A whole run: the application with its modules, the game's scenes, then frames until a limit
// (headless) or until the window closes. `makeAutoplayer` serves --bot; without one, --bot is
// an error. Returns the process exit code.
int RunGame(const RunOptions& options, const AutoplayerFactory& makeAutoplayer = {});

// The state dump: the run's scene, frame and clocks, then every section of the registry
// (game/core/StateDump.h), by name.
nlohmann::json DumpState(engine::Application& app);

}  // namespace game
