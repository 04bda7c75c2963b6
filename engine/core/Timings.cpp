#include "engine/core/Timings.h"

#include <chrono>
#include <cstdio>

namespace engine {
namespace {
// Taken while the executable's static objects are made, before main.
const auto gProcessStart = std::chrono::steady_clock::now();
}  // namespace

void Timings::Enable() {
    enabled_ = true;
}

double Timings::SinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                     gProcessStart)
        .count();
}

void Timings::Mark(std::string what) {
    if (!enabled_) return;
    pending_ = std::move(what);
    markedAt_ = SinceStart();
}

void Timings::Presented() {
    if (!enabled_) return;
    const double now = SinceStart();
    if (!firstPresented_) {
        firstPresented_ = true;
        std::printf("timings: start -> first present %.2f ms\n", now);
    }
    if (!pending_.empty()) {
        std::printf("timings: %s %.2f ms\n", pending_.c_str(), now - markedAt_);
        pending_.clear();
    }
    std::fflush(stdout);
}

}  // namespace engine
