#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/World.h"

namespace engine {
class Application;
}  // namespace engine

namespace bench {

// The game, headless, with `level` built from a fresh save in a temporary folder and play
// started as the start panel's Continue starts it. Quiet: log lines are not echoed.
class HeadlessLevel {
public:
    explicit HeadlessLevel(const std::string& level);
    // The same with the map text `map` added to the catalogue as level `level` first.
    HeadlessLevel(const std::string& level, const std::string& map);
    ~HeadlessLevel();

    engine::Application& app() { return *app_; }
    engine::World& world();
    void Frames(long count);

    // Every object of the level with a T, asleep or awake.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        world().FindObjectsOfType(found, true);
        return found;
    }
    // Wakes every enemy still in the level as the activation area would; returns how many.
    int WakeEnemies();
    // Starts every moving platform and path mover the view would start as it passes.
    void WakeMovers();

private:
    std::unique_ptr<engine::Application> app_;
};

// The benchmark loop: one frame per iteration, with the allocations per frame as a counter.
void MeasureFrames(benchmark::State& state, HeadlessLevel& level);

}  // namespace bench
