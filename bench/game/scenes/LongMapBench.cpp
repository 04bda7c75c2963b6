// How a frame's cost grows with what the level holds. 1_1 repeated 1, 5 and 20 times in length,
// played at its start with the player standing: the view is the same, so the frame should cost
// the same whatever lies beyond it. Then a flat meadow with 500 and 1000 enemies all awake,
// equally crowded: the frame should grow in step with them. Heap allocations per frame are counted
// in both (the target is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/support/GeneratedMaps.h"
#include "bench/support/HeadlessLevel.h"
#include "engine/physics/PhysicsSystem.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapReader.h"
#include "game/player/CharacterController.h"

namespace {

void StandStill() {
    game::GamePlayController::Instance()->characterController->isAutoMove = true;
}

void BM_LongMapFrame(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const std::string level = "1_1x" + std::to_string(times);
    // Twenty copies are far longer than any level may be; only this bench lets them in.
    game::MapReader::widthLimit = std::max(game::MapReader::kMaxWidth, 200 * times);
    bench::HeadlessLevel run(level, bench::RepeatedMap("level1_1", times));
    StandStill();
    run.Frames(120);  // settle: the player lands, the first pools warm up
    bench::MeasureFrames(state, run);
    state.counters["proxies"] =
        static_cast<double>(run.world().System<engine::PhysicsSystem>().proxyCount());
    state.SetLabel("1_1 x" + std::to_string(times));
}
BENCHMARK(BM_LongMapFrame)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

// The same crowding for both counts (two cells an enemy, as they bump into each other), so only
// the number of enemies differs; the frame no longer grows with the meadow's length.
constexpr int kColumnsPerEnemy = 2, kPenColumns = 11;

void BM_AwakeEnemies(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    const std::string level = "1_1e" + std::to_string(enemies);
    game::MapReader::widthLimit =
        std::max(game::MapReader::kMaxWidth, kPenColumns + kColumnsPerEnemy * enemies);
    bench::HeadlessLevel run(
        level, bench::FlatMapWithEnemies(kPenColumns + kColumnsPerEnemy * enemies, enemies));
    StandStill();
    state.counters["enemies"] = run.WakeEnemies();
    run.Frames(60);  // settle: everyone on the ground and walking
    bench::MeasureFrames(state, run);
    state.SetLabel(std::to_string(enemies) + " awake");
}
BENCHMARK(BM_AwakeEnemies)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
