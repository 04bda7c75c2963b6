// Spawn and despawn through a warm pool: the per-frame cost of every bullet, coin and effect.
// A counting allocator reports heap allocations per cycle, which must stay at zero.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SimplePool.h"

namespace {

using game::SimplePool;

class Spin : public engine::Behaviour {
protected:
    void OnEnable() override { ++enables; }
    void OnDisable() override { --enables; }
    int enables = 0;
};

// `batch` live at once, as a burst of coins from a block or a volley of bullets.
void BM_SpawnDespawnWarm(benchmark::State& state) {
    engine::Time::Reset();
    engine::World world;
    engine::Template coin("Bench/Coin", [](engine::GameObject& root) {
        root.AddComponent<Spin>();
        root.transform().SetLocalScale({0.5f, 0.5f, 1});
    });
    const int batch = static_cast<int>(state.range(0));
    std::vector<engine::GameObject*> live(batch);
    SimplePool::Preload(&coin, batch);
    auto cycle = [&] {
        for (int i = 0; i < batch; ++i)
            live[i] = SimplePool::Spawn(&coin, {static_cast<float>(i), 1, 0},
                                        engine::Quat::Identity(), true);
        for (int i = 0; i < batch; ++i)
            SimplePool::Despawn(live[i]);
    };
    cycle();  // warm: the engine's own lists reach their working size
    world.Frame(1.0f / 60.0f);
    long total = 0;
    bench::StartCountingAllocations();
    for (auto _ : state) {
        const long before = bench::CountedAllocations();
        cycle();
        total += bench::CountedAllocations() - before;
        // The frame runs the pending Starts, as it would in play; its own cost is counted by
        // the engine's frame benchmark.
        world.Frame(1.0f / 60.0f);
    }
    bench::StopCountingAllocations();
    state.counters["allocs_per_cycle"] =
        benchmark::Counter(bench::AllocationsPer(total, state.iterations()));
    state.SetItemsProcessed(state.iterations() * batch);
    SimplePool::ClearPool();
}
BENCHMARK(BM_SpawnDespawnWarm)->Arg(1)->Arg(32);

}  // namespace
