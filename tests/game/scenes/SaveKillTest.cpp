// The game's own executable killed at random moments of a level that ends in its save: after
// every kill the saved progress must be a state the game really was in, never the coins of a
// finished level beside the level it was finished from (replaying it would pay them twice).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/game/support/TestRunFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// What a save holds of the player's progress: coins, lives, level, power state.
using Progress = std::tuple<int, int, std::string, int>;

std::string Describe(const Progress& p) {
    return "coin " + std::to_string(std::get<0>(p)) + ", life " + std::to_string(std::get<1>(p)) +
           ", world " + std::get<2>(p) + ", state " + std::to_string(std::get<3>(p));
}

// The bot plays a short level of six coins up to its finish, which saves "9_3" with the coins.
pid_t StartRun(const fs::path& save) {
    const std::string map = std::string(MQ_TEST_FIXTURES) + "/level9_2.json";
    std::vector<std::string> args = {MQ_GAME_BINARY, "--headless",  "--bot",    "--map", map,
                                     "--settings",   save.string(), "--frames", "2000"};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The progress in the save, or an empty world with the reason when the store is not intact.
Progress ReadSave(const fs::path& save, std::string& problem) {
    engine::LogCapture log;
    auto store = engine::SettingsStore::Open(save / "settings.db");
    Progress p{store->GetInt("Coin", 0), store->GetInt("Life", 5), store->GetString("World", "1_1"),
               store->GetInt("PlayerState", 0)};
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) problem = line.text;
    return p;
}

double Budget() {
    if (const char* text = std::getenv("MQ_KILL_SECONDS")) return std::atof(text);
    return MQ_KILL_SECONDS;
}

TEST(SaveKill, EveryKillLeavesTheProgressOfAMomentTheGameWasIn) {
    game_test::TestRunFolder folder("mq-kill");
    const fs::path save = folder.path() / "save";
    const Progress fresh{0, 5, "1_1", 0};

    // One run to the end gives the finished state and how long a run takes.
    const auto start = Clock::now();
    pid_t pid = StartRun(save);
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    const double runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string problem;
    const Progress finished = ReadSave(save, problem);
    ASSERT_EQ(problem, "");
    ASSERT_EQ(std::get<2>(finished), "9_3");
    ASSERT_GT(std::get<0>(finished), 0);

    // The kills fall over the second half of a run, where the level ends and saves.
    std::mt19937 random(std::random_device{}());
    std::uniform_real_distribution<double> when(0.5 * runSeconds, 1.1 * runSeconds);
    int kills = 0, beforeSave = 0, afterSave = 0;
    const auto deadline = Clock::now() + std::chrono::duration<double>(Budget());
    while (Clock::now() < deadline || kills < 20) {
        fs::remove_all(save);
        pid = StartRun(save);
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::duration<double>(when(random)));
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ++kills;
        problem.clear();
        const Progress saved = ReadSave(save, problem);
        ASSERT_EQ(problem, "") << "kill " << kills;
        beforeSave += saved == fresh;
        afterSave += saved == finished;
        ASSERT_TRUE(saved == fresh || saved == finished)
            << "kill " << kills << " left " << Describe(saved) << "; the game was at "
            << Describe(fresh) << " or " << Describe(finished);
    }
    std::printf("%d kills: %d before the level-end save, %d after it\n", kills, beforeSave,
                afterSave);
}

}  // namespace
