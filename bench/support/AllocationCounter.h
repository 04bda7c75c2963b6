#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

// Under callgrind (valgrind --tool=callgrind --instr-atstart=no) only the measured loops are
// counted, so a frame's instructions can be read without the level's build around them.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define MQ_BENCH_LOOP_BEGIN() CALLGRIND_START_INSTRUMENTATION
#define MQ_BENCH_LOOP_END() CALLGRIND_STOP_INSTRUMENTATION
#else
#define MQ_BENCH_LOOP_BEGIN()
#define MQ_BENCH_LOOP_END()
#endif

namespace bench {

// Counts every heap allocation of the process (all threads) between Start and Stop. Linking the
// bench_allocations library replaces the global operator new for the whole benchmark program.
void StartCountingAllocations();
// Stops counting; the allocations made since Start.
long StopCountingAllocations();
// The allocations made since Start, while still counting: the difference of two reads is what
// the code between them allocated. Reading allocates nothing.
long CountedAllocations();

// `allocations` shared out over `count` iterations, frames or cycles (none: zero per one).
inline double AllocationsPer(long allocations, long count) {
    return static_cast<double>(allocations) / static_cast<double>(std::max(count, 1L));
}

// The benchmark loop: `step` once an iteration, every allocation of the loop counted and put
// out as the counter `name`, in allocations per iteration.
template <class Step>
void MeasureAllocations(benchmark::State& state, const char* name, Step&& step) {
    long steps = 0;
    StartCountingAllocations();
    MQ_BENCH_LOOP_BEGIN();
    for (auto _ : state) {
        step();
        ++steps;
    }
    MQ_BENCH_LOOP_END();
    state.counters[name] = benchmark::Counter(AllocationsPer(StopCountingAllocations(), steps));
}

}  // namespace bench
