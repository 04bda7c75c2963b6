// The bot plays every numbered level of the game again and again in one process, headless, for
// a given number of minutes (default 15), and prints the resident memory after each level: a
// long session must keep it flat. Run by hand, not in CI:
//   build/bench/tools/bot/bot_soak [MINUTES]
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scenes/HeadlessDriver.h"
#include "tools/botdriver/BotAutoplayer.h"

namespace {

namespace fs = std::filesystem;

// The second field of statm is the resident size in pages, so it is scaled by the page size: 2560
// pages of 4096 bytes make 10240 KB. If the file cannot be read the result is 0.
long ResidentKilobytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    // An argument that is not a number reads as 0, and then no level is played.
    const double minutes = argc > 1 ? std::atof(argv[1]) : 15;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("MQ_HEADLESS", "1", 1);
    engine::Log::SetEchoToStderr(false);
    // The process id in the name keeps soaks running side by side out of each other's saves and
    // dumps.
    const fs::path folder = fs::temp_directory_path() / ("mq-bot-soak-" + std::to_string(getpid()));
    fs::remove_all(folder);
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(minutes * 60);
    long first = 0, low = 0, high = 0;
    int runs = 0, failed = 0;
    std::vector<std::string> levels;
    // Tries 1_1 to 8_4 and keeps those whose map file exists, so the list follows the maps that
    // are there.
    for (int world = 1; world <= 8; ++world)
        for (int level = 1; level <= 4; ++level) {
            const std::string id = std::to_string(world) + "_" + std::to_string(level);
            if (fs::exists(engine::Platform::Asset("maps/level" + id + ".json")))
                levels.push_back(id);
        }
    // The clock is checked only between rounds: a round once begun plays every level, so the soak
    // can run past the given minutes.
    while (std::chrono::steady_clock::now() < end) {
        for (const std::string& level : levels) {
            game::RunOptions options;
            options.headless = true;
            options.bot = true;
            options.level = level;
            options.seconds = 400;
            // The save folder is shared by all runs and is not emptied between them, so what one
            // level saves is still there for the next.
            options.settingsFolder = folder / "save";
            options.dumpFile = folder / "dump.json";
            engine::Time::Reset();
            game::RunGame(options, bot::AutoplayBotFactory());
            std::ifstream in(options.dumpFile);
            // With exceptions off, a missing or broken dump gives a value that is not an object,
            // which becomes "no dump" below instead of ending the soak.
            const nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
            const std::string outcome = dump.is_object() ? dump["bot"]["outcome"] : "no dump";
            // Adds 1 for a run that was still playing when it stopped or left no readable dump;
            // any other outcome counts as an ending.
            failed += outcome == "playing" || outcome == "no dump";
            const long rss = ResidentKilobytes();
            // The first sample sets all three figures; starting from 0, the lowest would never
            // move.
            if (++runs == 1) first = low = high = rss;
            low = std::min(low, rss);
            high = std::max(high, rss);
            const double at =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%7.1f s  run %4d  %-4s %-9s rss %6ld KB\n", at, runs, level.c_str(),
                        outcome.c_str(), rss);
            // Flushed after each level so that progress shows at once even when the output goes to
            // a pipe or file.
            std::fflush(stdout);
        }
    }
    fs::remove_all(folder);
    std::printf("%d runs (%d unfinished): rss first %ld KB, lowest %ld KB, highest %ld KB\n", runs,
                failed, first, low, high);
    // The exit status reflects unfinished runs only; whether memory stayed flat is left for the
    // reader to judge from the figures.
    return failed == 0 ? 0 : 1;
}
