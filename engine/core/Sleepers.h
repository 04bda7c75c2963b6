#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Behaviour;

// Behaviours kept off the frame passes until a sweep along x reaches them: level objects far
// ahead of the view, whose every-frame work would only find that nothing has happened to them.
// The sweep only goes forward, so whatever it has passed stays awake wherever the view goes next.
// A sleeper also wakes when it is enabled or disabled, its object activated or deactivated, or
// World::Wake is called for it; asleep, it still hears trigger messages and runs its routines.
class Sleepers {
public:
    Sleepers() = default;
    ~Sleepers();  // wakes the sleepers still alive
    Sleepers(const Sleepers&) = delete;
    Sleepers& operator=(const Sleepers&) = delete;

    // `b` sleeps until the sweep reaches `x`; one the sweep has already passed stays awake.
    void Sleep(Behaviour& b, float x);
    // Wakes every sleeper at or behind `x`. Cost: the sleepers woken (and a sort after Sleep).
    void SweepTo(float x);
    // How far the sweep has gone.
    float reach() const { return reach_; }
    // Sleepers not yet reached (some may have been woken otherwise since).
    size_t count() const { return sleepers_.size(); }

private:
    struct Sleeper {
        float x;
        Handle<Behaviour> behaviour;
    };
    std::vector<Sleeper> sleepers_;  // farthest first when sorted
    bool sorted_ = true;
    float reach_ = -std::numeric_limits<float>::infinity();
};

}  // namespace engine
