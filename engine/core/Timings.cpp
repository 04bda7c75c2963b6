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
    steps_.clear();
}

void Timings::RecordStep(const char* step) {
    for (const auto& [name, at] : steps_)
        if (name == step) return;
    steps_.emplace_back(step, SinceStart() - markedAt_);
}

void Timings::Presented() {
    if (!enabled_) return;
    const double now = SinceStart();
    if (!firstPresented_) {
        firstPresented_ = true;
        std::printf("timings: start -> first present %.2f ms\n", now);
    }
    if (!pending_.empty()) {
        const std::string start = pending_.substr(0, pending_.find(" -> "));
        for (const auto& [step, at] : steps_)
            std::printf("timings: %s -> %s %.2f ms\n", start.c_str(), step.c_str(), at);
        std::printf("timings: %s %.2f ms\n", pending_.c_str(), now - markedAt_);
        pending_.clear();
        steps_.clear();
    }
    std::fflush(stdout);
}

}  // namespace engine
