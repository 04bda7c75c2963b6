// One frame of the castle level 1_4 with every hazard awake at once after the build: the boss
// walking, jumping and shooting, all four cannons firing, the fire chains turning with their
// fireballs counter-turned, the turtles walking. Its cost and the heap allocations it makes (the
// target is none). The player stands at the start, invulnerable, so the level keeps running.
#include <benchmark/benchmark.h>

#include "bench/support/HeadlessLevel.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/FireballChain.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"

namespace {

// Wakes what the activation area and the player's presence would wake; returns the hazards.
int WakeEverything(bench::HeadlessLevel& level) {
    int count = 0;
    for (auto* enemy : level.All<game::BaseEnemyController>())
        if (enemy->gameObject().activeInHierarchy()) enemy->Active(), ++count;
    for (auto* cannon : level.All<game::CannonController>())
        cannon->Active(), ++count;
    for (auto* chain : level.All<game::FireballChain>())
        chain->isMove = true, ++count;
    level.WakeMovers();
    return count;
}

void BM_CastleAllAwake(benchmark::State& state) {
    bench::HeadlessLevel level("1_4");
    game::CharacterController* player = game::GamePlayController::Instance()->characterController;
    player->isAutoMove = true;
    player->isSaving = true;
    player->timeOutSaving = 1e9f;
    const int hazards = WakeEverything(level);
    // Settle for 30 s: several shots of every cannon and of the boss, pools warm, and most
    // colliders past their first contact (the engine sets up a collider's listeners then).
    level.Frames(1800);
    bench::MeasureFrames(state, level);
    state.counters["hazards"] = hazards;
    state.SetLabel("1_4");
}
// 30 s of settling and 10000 frames (167 s) stay inside the level's 300 s, so every measured
// frame is one of play, not of the frozen time-out.
BENCHMARK(BM_CastleAllAwake)->Unit(benchmark::kMicrosecond)->Iterations(10000);

}  // namespace
