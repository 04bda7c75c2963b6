// One frame of a running level, after the build: its cost, and the heap allocations it makes
// (the target is none, so a level never stutters on the allocator). The level is 1_1 from a
// fresh save, played from its start with the player standing.
#include <benchmark/benchmark.h>

#include "bench/support/HeadlessLevel.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    bench::HeadlessLevel level("1_1");
    level.Frames(120);  // settle: the player lands, the first pools warm up
    bench::MeasureFrames(state, level);
    state.SetLabel("1_1");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
