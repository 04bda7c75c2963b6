// One frame of a running level, after the build: its cost, and the heap allocations it makes
// (the target is none, so a level never stutters on the allocator). The level is 1_1 from a
// fresh save, played from its start with the player standing and everything on screen awake.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "engine/app/Application.h"
#include "engine/app/StandardModules.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/GameLayers.h"

// The replaced global allocator below is malloc-backed; GCC cannot see that it pairs up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

void RunLevel(benchmark::State& state, const char* level) {
    auto folder = std::filesystem::temp_directory_path() / "mq-bench-level";
    std::filesystem::remove_all(folder);
    setenv("MQ_USER_DATA", folder.c_str(), 1);
    engine::Log::SetEchoToStderr(false);
    engine::AppConfig config;
    config.headless = true;
    engine::Application app(config);
    engine::AddStandardModules(app);
    app.Initialise();
    game::GameLayers::Define();
    game::RegisterGameScenes(app.world());
    game::Context::Init();
    game::GameData::world = level;
    app.world().scenes().LoadSceneImmediate("MainGame");
    app.RunFrames(3);  // the map is built on the loader's first frame
    game::GamePlayController::Instance()->StartGame();
    app.RunFrames(120);  // settle: the player lands, the first pools warm up

    long frames = 0;
    gAllocations = 0;
    gCounting = true;
    for (auto _ : state) {
        app.RunFrames(1);
        ++frames;
    }
    gCounting = false;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(gAllocations) / std::max(frames, 1L));
    state.SetLabel(level);
}

void BM_LevelFrame(benchmark::State& state) {
    RunLevel(state, "1_1");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
