/*
 * Holds behaviours out of the frame passes until a forward sweep along x reaches them. Sleep only
 * appends and clears the sorted flag; the next SweepTo that advances sorts once, then wakes from
 * the back of the list.
 */
#include "engine/core/Sleepers.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

Sleepers::~Sleepers() {
    for (auto& s : sleepers_)
        if (Behaviour* b = s.behaviour.Get()) b->world().Wake(*b);
}

void Sleepers::Sleep(Behaviour& b, float x) {
    if (x <= reach_) return;
    b.world().Sleep(b);
    sleepers_.push_back({x, Handle<Behaviour>(&b)});
    sorted_ = false;
}

void Sleepers::SweepTo(float x) {
    if (x <= reach_) return;
    reach_ = x;
    if (!sorted_) {
        // Descending x puts the nearest sleeper at the back, where removal is cheap: with 30, 20,
        // 10 and a sweep to 20, 10 wakes, then 20, and 30 stays.
        std::stable_sort(sleepers_.begin(), sleepers_.end(),
                         [](const Sleeper& a, const Sleeper& b) { return a.x > b.x; });
        sorted_ = true;
    }
    while (!sleepers_.empty() && sleepers_.back().x <= reach_) {
        if (Behaviour* b = sleepers_.back().behaviour.Get()) b->world().Wake(*b);
        sleepers_.pop_back();
    }
}

}  // namespace engine
