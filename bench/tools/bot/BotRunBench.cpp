// The autoplay bot's run of 1_1, headless, through the game's own driver: how many seconds of
// game time one second of wall time plays (the bot is how levels are proven finishable, so a
// run should cost little).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/scenes/HeadlessDriver.h"
#include "tools/botdriver/BotAutoplayer.h"

namespace {

namespace fs = std::filesystem;

void BM_BotPlays1_1(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetEchoToStderr(false);
    const fs::path folder = fs::temp_directory_path() / "mq-bench-bot";
    double gameSeconds = 0, wallSeconds = 0;
    bool finished = true;
    for (auto _ : state) {
        fs::remove_all(folder);
        game::RunOptions options;
        options.headless = true;
        options.bot = true;
        options.level = "1_1";
        options.seconds = 400;
        options.settingsFolder = folder / "save";
        options.dumpFile = folder / "dump.json";
        engine::Time::Reset();  // the dump's game time is then this run's alone
        const auto start = std::chrono::steady_clock::now();
        game::RunGame(options, bot::AutoplayBotFactory());
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::ifstream in(options.dumpFile);
        nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
        if (!dump.is_object() || dump["bot"]["outcome"] != "finished") finished = false;
        if (dump.is_object()) gameSeconds += dump["time"].get<double>();
    }
    fs::remove_all(folder);
    state.counters["game_s_per_run"] = gameSeconds / static_cast<double>(state.iterations());
    state.counters["game_time_per_wall_time"] = wallSeconds > 0 ? gameSeconds / wallSeconds : 0;
    state.counters["finished"] = finished ? 1 : 0;
}
BENCHMARK(BM_BotPlays1_1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
