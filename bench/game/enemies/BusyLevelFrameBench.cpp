// One frame of the busiest world-1 level (1_3: walkers, plants and ten leaping fish) with every
// enemy and mover awake at once, after the build: its cost and the heap allocations it makes
// (the target is none). The player stands at the start under scripted movement, so nothing
// hurts it and the level keeps running.
#include <benchmark/benchmark.h>

#include "bench/support/HeadlessLevel.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"

namespace {

// Wakes everything the activation area would wake as the view passes; returns the enemies.
int WakeEverything(bench::HeadlessLevel& level) {
    auto enemies = level.All<game::BaseEnemyController>();
    for (auto* enemy : enemies)
        if (enemy->gameObject().activeInHierarchy()) enemy->Active();
    level.WakeMovers();
    return static_cast<int>(enemies.size());
}

void BM_BusiestLevelAllAwake(benchmark::State& state) {
    bench::HeadlessLevel level("1_3");
    game::GamePlayController::Instance()->characterController->isAutoMove = true;
    const int enemies = WakeEverything(level);
    level.Frames(120);  // settle: first leaps and falls, pools warm
    bench::MeasureFrames(state, level);
    state.counters["enemies"] = enemies;
    state.SetLabel("1_3");
}
// 2 s of settling and 16000 frames (267 s) stay inside the level's 300 s, so every measured
// frame is one of play: past its clock the level freezes and opens the time-out panels.
BENCHMARK(BM_BusiestLevelAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(16000);

}  // namespace
