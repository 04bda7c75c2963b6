/*
 * Holds one 32-bit row per layer, in which bit b of row a says whether the two may meet.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Watched.h"

namespace engine {

LayerCollisionMatrix::LayerCollisionMatrix() {
    Reset();
}

void LayerCollisionMatrix::Reset() {
    for (uint32_t& row : rows_)
        row = 0xffffffffu;
    ++WatchedTally::changes;
}

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("Layer collision: no layer pair " + std::to_string(a) + ", " +
                   std::to_string(b));
        return;
    }
    // Both mirrored bits change together, so Collide gives the same answer for either argument
    // order: clearing 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
    ++WatchedTally::changes;  // the pairs that may meet changed
}

bool LayerCollisionMatrix::Collide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (rows_[a] >> b) & 1u;
}

}  // namespace engine
