/*
 * Measures named stretches of time on a steady clock and prints them when a frame is presented.
 * Mark opens a figure, RecordStep notes points reached since the latest Mark, and Presented prints
 * and clears both lists.
 */
#include "engine/core/Timings.h"

#include <algorithm>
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
    // A repeated name is removed and appended again, because steps are timed from the last entry,
    // which must be the newest Mark.
    std::erase_if(pending_, [&](const auto& figure) { return figure.first == what; });
    pending_.emplace_back(std::move(what), SinceStart());
    steps_.clear();
}

// Needs a non-empty pending_, since it reads back(); Step checks that before calling.
void Timings::RecordStep(const char* step) {
    for (const auto& [name, at] : steps_)
        if (name == step) return;
    steps_.emplace_back(step, SinceStart() - pending_.back().second);
}

void Timings::Presented() {
    if (!enabled_) return;
    const double now = SinceStart();
    if (!firstPresented_) {
        firstPresented_ = true;
        std::printf("timings: start -> first present %.2f ms\n", now);
    }
    if (!pending_.empty()) {
        const std::string& last = pending_.back().first;
        // "scene switch -> first present" is cut to "scene switch"; a name without the arrow is
        // kept whole, as find then gives npos.
        const std::string start = last.substr(0, last.find(" -> "));
        for (const auto& [step, at] : steps_)
            std::printf("timings: %s -> %s %.2f ms\n", start.c_str(), step.c_str(), at);
        for (const auto& [what, at] : pending_)
            std::printf("timings: %s %.2f ms\n", what.c_str(), now - at);
        pending_.clear();
        steps_.clear();
    }
    std::fflush(stdout);
}

}  // namespace engine
