// One frame of a running level, after the build: its cost, and the heap allocations it makes
// (the target is none, so a level never stutters on the allocator). The level is 1_1 from a
// fresh save, played from its start with the player standing. The drawn case also paints each
// frame on the headless software renderer and reports its draw calls and overdraw (pixels the
// copies filled over screen pixels, the clear aside).
#include <benchmark/benchmark.h>

#include "bench/support/HeadlessLevel.h"
#include "engine/app/Application.h"
#include "engine/app/StandardModules.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace {

void BM_LevelFrame(benchmark::State& state) {
    bench::HeadlessLevel level("1_1");
    level.Frames(120);  // settle: the player lands, the first pools warm up
    bench::MeasureFrames(state, level);
    state.SetLabel("1_1");
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_LevelDrawnFrame(benchmark::State& state) {
    bench::HeadlessLevel level("1_1");
    level.Frames(120);
    auto* module = level.app().FindModule<engine::DisplayModule>();
    engine::Display* display = module ? module->display() : nullptr;
    if (!display) {
        state.SkipWithError("no headless display");
        return;
    }
    bench::MeasureAllocations(state, "allocs_per_frame", [&] {
        level.Frames(1);
        display->RenderFrame(level.world());
    });
    const engine::PaintStats& paint = display->lastPaintStats();
    state.counters["draw_calls"] = static_cast<double>(paint.drawCalls);
    state.counters["overdraw"] =
        paint.pixelsFilled / (static_cast<double>(engine::Screen::width) * engine::Screen::height);
    state.SetLabel("1_1 drawn");
}
BENCHMARK(BM_LevelDrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
