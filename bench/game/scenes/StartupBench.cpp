// Process start to the first frame presented, as the game's executable measures it on itself
// with --timings ("timings: start -> first present <ms> ms", from its first static initialiser),
// from a fresh save: the executable is started for each iteration, as a tap on its icon would.
// "wall_ms" beside it is spawn to exit of the whole short run.
//   build/bench/game/scenes/bench_startup                  (the windowed case skips)
//   xvfb-run -a build/bench/game/scenes/bench_startup      (both)
// bench/game/startup/figures.py gives the same figure, with the level-load one, as medians.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Startup {
    double firstPresentMs = 0, wallMs = 0;
};

// The figure from the game's own output, or nothing when the line is missing.
std::optional<double> FirstPresent(const std::string& out) {
    static constexpr char kLine[] = "timings: start -> first present ";
    const auto at = out.find(kLine);
    if (at == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const char* number = out.c_str() + at + sizeof(kLine) - 1;
    const double ms = std::strtod(number, &end);
    if (end == number) return std::nullopt;
    return ms;
}

std::optional<Startup> RunOnce(bool headless) {
    char pattern[] = "/tmp/mq-bench-startup-XXXXXX";
    if (!mkdtemp(pattern)) return std::nullopt;
    const fs::path dir = pattern;
    std::vector<std::string> args = {MQ_GAME_BINARY, "--settings", (dir / "save").string(),
                                     "--timings",    "--frames",   "5"};
    if (headless) args.push_back("--headless");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        fs::remove_all(dir);
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::optional<Startup> result;
    const auto start = Clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    close(pipeFds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; spawned && (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawned && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
        WEXITSTATUS(status) == 0) {
        const double wall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (auto ms = FirstPresent(out)) result = Startup{*ms, wall};
    }
    posix_spawn_file_actions_destroy(&actions);
    fs::remove_all(dir);
    return result;
}

void StartupToFirstPresent(benchmark::State& state, bool headless) {
    if (!headless && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run the benchmark under xvfb-run -a");
        return;
    }
    double wall = 0;
    for (auto _ : state) {
        const auto run = RunOnce(headless);
        if (!run) {
            state.SkipWithError("the game did not report its first present (--timings)");
            return;
        }
        state.SetIterationTime(run->firstPresentMs / 1000);
        wall += run->wallMs;
    }
    state.counters["wall_ms"] = wall / static_cast<double>(state.iterations());
}

BENCHMARK_CAPTURE(StartupToFirstPresent, headless, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(StartupToFirstPresent, window, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
