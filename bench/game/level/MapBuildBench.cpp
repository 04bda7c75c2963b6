// Building each world-1 map as a scene load does it: the scene is fresh, so the pool's queued
// tiles are dead and every tile, collider and object is made anew; parsing is included (the
// map's text is in memory, as a packaged asset is). Then the per-frame cost of the level's own
// objects (camera follow, left-limit tracking, backgrounds) in a built level, with the heap
// allocations per frame from a counting allocator, which must stay at zero.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/LevelSceneParts.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/level/MapReader.h"
#include "game/player/CharacterController.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/GadgetTemplates.h"
#include "game/templates/GameLayers.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/LevelTemplates.h"
#include "game/templates/PipeTemplate.h"

namespace {

// The game scene's level half with the game's object templates, a stand-in player (an inactive
// object with a body box) and a sleeping gameplay controller.
struct LevelBench {
    engine::World world;
    game::LevelSceneParts parts;
    engine::GameObject* player = nullptr;

    LevelBench() {
        engine::Time::Reset();
        engine::Log::SetEchoToStderr(false);
        engine::Settings::Bind(engine::SettingsStore::OpenInMemory());
        game::GameLayers::Define();
        game::MapAssetManager& catalogue = game::MapAssetManager::Shared();
        catalogue.templateVerticalPlatform = &game::VerticalPlatformTemplate();
        game::FillGadgetTemplates(catalogue);
        game::FillBlockAndItemTemplates(catalogue);
        game::FillEnemyTemplates(catalogue);
        world.scenes().Register("MainGame", [this](engine::World& w) {
            parts = game::BuildLevelObjects(w);
            player = w.CreateGameObject("Player");
            player->SetActive(false);
            auto* controller = player->AddComponent<game::CharacterController>();
            auto* body = player->AddComponent<engine::BoxCollider2D>();
            body->SetSize({0.5f, 1.0f});
            controller->bodyCollider = body;
            parts.mapLoader->player = controller;
            parts.mapLoader->pipeTemplate = &game::PipeTemplate();
            // The game scene has its gameplay controller, which enemies and the loader reach
            // through its singleton; asleep here, since the bench has no interface for it.
            engine::GameObject* rules = w.CreateGameObject("GamePlayController");
            rules->SetActive(false);
            rules->AddComponent<game::GamePlayController>();
            parts.cameraFollow->AddTarget(player);
        });
    }
    ~LevelBench() {
        engine::Settings::Bind(nullptr);
        engine::Log::SetEchoToStderr(true);
    }
};

void BM_BuildMap(benchmark::State& state, const std::string& map) {
    LevelBench bench;
    game::GameData::world = map.substr(5);
    for (auto _ : state) {
        state.PauseTiming();
        bench.world.scenes().LoadSceneImmediate("MainGame");
        state.ResumeTiming();
        bench.parts.mapLoader->LoadMap(map);
    }
    state.counters["tiles"] =
        static_cast<double>(bench.parts.mapLoader->tileContainer->childCount());
}

// The reading alone: the full JSON check and the pass that takes out what the level needs.
void BM_ReadMap(benchmark::State& state, const std::string& map) {
    const game::TextAsset* text = game::MapAssetManager::Shared().LoadMap(map);
    game::MapReader reader;
    game::MapData data;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Read(map, text->text(), data));
}

// A map of `objects` things on a ground row: half terrain tiles, half box blocks (each a body
// with colliders, sprites and an animator), so the time per object shows whether the build
// stays linear up to the largest map a level may be.
std::string ObjectMap(int objects) {
    const int width = game::MapReader::kMaxWidth;
    const int rows = (objects / 2 + width - 1) / width;
    const int height = std::min(game::MapReader::kMaxHeight, rows + 2);
    std::string tiles, boxes;
    for (int cell = 0; cell < width * height; ++cell) {
        const bool used = cell >= 2 * width && cell - 2 * width < objects / 2;
        tiles += std::string(cell ? "," : "") + (used ? "2" : "0");
        boxes += std::string(cell ? "," : "") + (used ? "7" : "0");
    }
    return "{\"width\": " + std::to_string(width) + ", \"height\": " + std::to_string(height) +
           ", \"layers\": [{\"name\": \"Map\", \"data\": [" + tiles +
           "]}, {\"name\": \"Item\", \"data\": [" + boxes + "]}]}";
}

void BM_BuildObjects(benchmark::State& state) {
    LevelBench bench;
    const int objects = static_cast<int>(state.range(0));
    game::MapAssetManager::Shared().AddMap("levelobjects", ObjectMap(objects));
    game::GameData::world = "objects";
    for (auto _ : state) {
        state.PauseTiming();
        bench.world.scenes().LoadSceneImmediate("MainGame");
        state.ResumeTiming();
        bench.parts.mapLoader->LoadMap("levelobjects");
        for (int frame = 0; frame < 3; ++frame)  // and the level's first frames
            bench.world.Frame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["us/object"] =
        benchmark::Counter(static_cast<double>(state.iterations() * objects),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LevelFrame(benchmark::State& state) {
    LevelBench bench;
    game::GameData::world = "1_1";
    bench.world.scenes().LoadSceneImmediate("MainGame");
    bench.world.Frame(1.0f / 60);  // builds the map
    engine::Time::timeScale = 1;
    float x = 0;
    // The player walks right and jumps back to the start, so the camera, the limit and the
    // backgrounds move; three walks first, so containers have grown to what the walk needs.
    auto frame = [&] {
        x = x > 90 ? 0 : x + 0.1f;
        bench.player->transform().SetPosition({x, -3, -5});
        bench.world.Frame(1.0f / 60);
    };
    for (int i = 0; i < 3000; ++i)
        frame();
    bench::MeasureAllocations(state, "allocs/frame", frame);
}

const int registered = [] {
    for (const auto& asset : game::MapAssetManager::Shared().textMaps)
        if (asset.name().rfind("level1", 0) == 0)
            benchmark::RegisterBenchmark(("BM_BuildMap/" + asset.name()).c_str(), BM_BuildMap,
                                         asset.name())
                ->Unit(benchmark::kMillisecond);
    for (const auto& asset : game::MapAssetManager::Shared().textMaps)
        if (asset.name().rfind("level1", 0) == 0)
            benchmark::RegisterBenchmark(("BM_ReadMap/" + asset.name()).c_str(), BM_ReadMap,
                                         asset.name())
                ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_BuildObjects", BM_BuildObjects)
        ->Arg(1000)
        ->Arg(10000)
        ->Arg(100000)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_LevelFrame", BM_LevelFrame)->Unit(benchmark::kMicrosecond);
    return 0;
}();

}  // namespace
