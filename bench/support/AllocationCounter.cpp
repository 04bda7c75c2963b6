#include "bench/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

// The replacement below is malloc-backed; GCC cannot see that its new and delete pair up.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
// MQ_ALLOC_TRACE=1 writes the call stack of every counted allocation to stderr, to find a rare
// one without a debugger (addr2line -f -C -i -e <bench> <offsets> names the lines).
bool gTrace = false;
thread_local bool tInTrace = false;

void Trace(std::size_t size) {
    tInTrace = true;
    void* frames[48];
    int count = backtrace(frames, 48);
    char head[64];
    int length = std::snprintf(head, sizeof head, "allocation of %zu bytes:\n", size);
    [[maybe_unused]] auto written = write(STDERR_FILENO, head, static_cast<std::size_t>(length));
    backtrace_symbols_fd(frames, count, STDERR_FILENO);
    tInTrace = false;
}
}  // namespace

void* operator new(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) {
        gAllocations.fetch_add(1, std::memory_order_relaxed);
        if (gTrace && !tInTrace) Trace(size);
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace bench {

void StartCountingAllocations() {
    const char* trace = std::getenv("MQ_ALLOC_TRACE");
    gTrace = trace && *trace && *trace != '0';
    if (gTrace) {
        // The first backtrace loads the unwinder, which allocates; not inside the count.
        void* frames[4];
        backtrace(frames, 4);
    }
    gAllocations = 0;
    gCounting = true;
}

long StopCountingAllocations() {
    gCounting = false;
    return gAllocations;
}

long CountedAllocations() {
    return gAllocations.load(std::memory_order_relaxed);
}

}  // namespace bench
