#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace engine {
class Application;
class World;
}  // namespace engine

namespace bench {

// Counts every heap allocation of the process between Start and Stop. Linking this library
// replaces the global operator new for the whole benchmark program.
void StartCountingAllocations();
long StopCountingAllocations();

// The game, headless, with `level` built from a fresh save in a temporary folder and play
// started as the start panel's Continue starts it. Quiet: log lines are not echoed.
class HeadlessLevel {
public:
    explicit HeadlessLevel(const std::string& level);
    ~HeadlessLevel();

    engine::Application& app() { return *app_; }
    engine::World& world();
    void Frames(long count);

private:
    std::unique_ptr<engine::Application> app_;
};

// The benchmark loop: one frame per iteration, with the allocations per frame as a counter.
void MeasureFrames(benchmark::State& state, HeadlessLevel& level);

}  // namespace bench
