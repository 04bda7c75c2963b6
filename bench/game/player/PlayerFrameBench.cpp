// One frame of a player running and jumping along flat ground with its rig, colour animator and
// input: its cost, and the heap allocations it makes once warm (the target is none).

#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/player/CharacterController.h"
#include "game/player/InputController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/PlayerTemplate.h"

namespace {

void BM_PlayerFrame(benchmark::State& state) {
    engine::Log::SetEchoToStderr(false);
    engine::Settings::Bind(engine::SettingsStore::OpenInMemory());
    engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
    engine::Time::Reset();
    engine::World world;
    game::GameLayers::Define();
    engine::GameObject* ground = world.CreateGameObject("Ground");
    ground->layer = game::GameLayers::Ground;
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider2D>()->SetSize({100, 1});
    engine::GameObject* go = world.Instantiate(game::PlayerTemplate::Get(), {0, 0.26f, -5});
    auto* player = go->GetComponent<game::CharacterController>();

    auto frame = [&](long n) {
        engine::Input::BeginFrame();
        // Run back and forth over 20 units and jump every 70 frames, so the frames mix running,
        // turning, rising, falling and landing.
        if (n % 300 == 0) player->inputController->SetMoveDirection((n / 300) % 2 ? -1 : 1);
        if (n % 70 == 0) player->inputController->Jump();
        world.Frame(1.0f / 60.0f);
    };
    long n = 0;
    for (; n < 300; ++n)
        frame(n);  // warm: pools, routines, the jump dust's pool

    bench::MeasureAllocations(state, "allocs_per_frame", [&] { frame(n++); });
    if (!go->activeSelf()) state.SkipWithError("the player left the ground");
    engine::Settings::Bind(nullptr);
}
BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
