// One frame of the busiest world-1 level (1_3: walkers, plants and ten leaping fish) with every
// enemy and mover awake at once, after the build: its cost and the heap allocations it makes
// (the target is none). The player stands at the start under scripted movement, so nothing
// hurts it and the level keeps running.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/StandardModules.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GameLayers.h"
#include "game/templates/ItemTemplates.h"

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

template <class T>
std::vector<T*> All(engine::World& world) {
    std::vector<T*> found;
    world.FindObjectsOfType(found, true);
    return found;
}

// Wakes everything the activation area would wake as the view passes; returns the enemies.
int WakeEverything(engine::World& world) {
    auto enemies = All<game::BaseEnemyController>(world);
    for (auto* enemy : enemies)
        if (enemy->gameObject().activeInHierarchy()) enemy->Active();
    for (auto* loop : All<game::ObjectMoveLoop>(world))
        if (!loop->isMove) loop->Active();
    for (auto* path : All<game::ObjectMoveOnPath>(world))
        if (!path->isActive) path->Active();
    return static_cast<int>(enemies.size());
}

void BM_BusiestLevelAllAwake(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "mq-bench-busy-level";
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
    game::GameData::world = "1_3";
    // The scene fills the catalogue too once it knows these templates; doing it here keeps the
    // benchmark whole either way.
    game::FillBlockAndItemTemplates(game::MapAssetManager::Shared());
    game::FillEnemyTemplates(game::MapAssetManager::Shared());
    app.world().scenes().LoadSceneImmediate("MainGame");
    auto* play = game::GamePlayController::Instance();
    if (!play->itemSpawnController) {
        game::LevelItemParts items = game::BuildLevelItemParts(app.world());
        play->itemSpawnController = items.itemSpawnController;
        play->coinModel = items.coinModel;
    }
    app.RunFrames(3);  // the map is built on the loader's first frame
    play->StartGame();
    play->characterController->isAutoMove = true;
    const int enemies = WakeEverything(app.world());
    app.RunFrames(120);  // settle: first leaps and falls, pools warm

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
    state.counters["enemies"] = enemies;
    state.SetLabel("1_3");
}
BENCHMARK(BM_BusiestLevelAllAwake)->Unit(benchmark::kMicrosecond);

}  // namespace
