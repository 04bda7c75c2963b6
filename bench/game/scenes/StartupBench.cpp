// Process start to the main menu's first drawn frame, from a fresh save: the game's executable
// is started for each iteration and reports through its start-up probe. The iteration time is
// the start-up without the deliberate rest of the start-up bar at full (DelayAfterLoad), which
// is reported beside it ("pause_ms"), with the whole ("total_ms").
//   build/bench/game/scenes/bench_startup                  (the windowed case skips)
//   xvfb-run -a build/bench/game/scenes/bench_startup      (both)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Startup {
    double totalSeconds = 0, pauseSeconds = 0;
    bool ok = false;
};

Startup RunOnce(bool headless) {
    char pattern[] = "/tmp/mq-bench-startup-XXXXXX";
    fs::path dir = mkdtemp(pattern);
    fs::path report = dir / "probe.txt";
    std::vector<std::string> args = {MQ_GAME_BINARY, "--settings", (dir / "save").string(),
                                     "--frames", "100000"};
    if (headless) args.push_back("--headless");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"MQ_STARTUP_PROBE=" + report.string()};
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    Startup result;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        long long menuAt = 0, pause = 0;
        std::ifstream in(report);
        if (in >> menuAt >> pause && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            const auto menu = Clock::time_point(std::chrono::nanoseconds(menuAt));
            result.totalSeconds = std::chrono::duration<double>(menu - start).count();
            result.pauseSeconds = pause / 1e9;
            result.ok = true;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    fs::remove_all(dir);
    return result;
}

void StartupToMenu(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run the benchmark under xvfb-run -a");
        return;
    }
    double total = 0, pause = 0;
    for (auto _ : state) {
        Startup run = RunOnce(headless);
        if (!run.ok) {
            state.SkipWithError("the game did not report its first menu frame");
            return;
        }
        state.SetIterationTime(run.totalSeconds - run.pauseSeconds);
        total += run.totalSeconds;
        pause += run.pauseSeconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["total_ms"] = total / n * 1000;
    state.counters["pause_ms"] = pause / n * 1000;
}

BENCHMARK_CAPTURE(StartupToMenu, headless, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartupToMenu, window, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
