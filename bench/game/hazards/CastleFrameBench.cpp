// One frame of the castle level 1_4 with every hazard awake at once after the build: the boss
// walking, jumping and shooting, all four cannons firing, the fire chains turning with their
// fireballs counter-turned, the turtles walking. Its cost and the heap allocations it makes (the
// target is none). The player stands at the start, invulnerable, so the level keeps running.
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
#include "game/enemies/CannonController.h"
#include "game/enemies/FireballChain.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/player/CharacterController.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GameLayers.h"
#include "game/templates/HazardTemplates.h"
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

// Wakes what the activation area and the player's presence would wake; returns the hazards.
int WakeEverything(engine::World& world) {
    int count = 0;
    for (auto* enemy : All<game::BaseEnemyController>(world))
        if (enemy->gameObject().activeInHierarchy()) enemy->Active(), ++count;
    for (auto* cannon : All<game::CannonController>(world))
        cannon->Active(), ++count;
    for (auto* chain : All<game::FireballChain>(world))
        chain->isMove = true, ++count;
    for (auto* loop : All<game::ObjectMoveLoop>(world))
        if (!loop->isMove) loop->Active();
    for (auto* path : All<game::ObjectMoveOnPath>(world))
        if (!path->isActive) path->Active();
    return count;
}

void BM_CastleAllAwake(benchmark::State& state) {
    auto folder = std::filesystem::temp_directory_path() / "mq-bench-castle";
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
    game::GameData::world = "1_4";
    game::MapAssetManager& catalogue = game::MapAssetManager::Shared();
    game::FillBlockAndItemTemplates(catalogue);
    game::FillEnemyTemplates(catalogue);
    game::FillHazardTemplates(catalogue);
    app.world().scenes().LoadSceneImmediate("MainGame");
    auto* play = game::GamePlayController::Instance();
    if (!play->itemSpawnController) {
        game::LevelItemParts items = game::BuildLevelItemParts(app.world());
        play->itemSpawnController = items.itemSpawnController;
        play->coinModel = items.coinModel;
    }
    app.RunFrames(3);  // the map is built on the loader's first frame
    play->StartGame();
    game::CharacterController* player = play->characterController;
    player->isAutoMove = true;
    player->isSaving = true;
    player->timeOutSaving = 1e9f;
    const int hazards = WakeEverything(app.world());
    // Settle for 30 s: several shots of every cannon and of the boss, pools warm, and most
    // colliders past their first contact (the engine sets up a collider's listeners then).
    app.RunFrames(1800);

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
    state.counters["hazards"] = hazards;
    state.SetLabel("1_4");
}
// 30 s of settling and 10000 frames (167 s) stay inside the level's 300 s, so every measured
// frame is one of play, not of the frozen time-out.
BENCHMARK(BM_CastleAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace
