#pragma once

#include <cstdint>

namespace engine {

// Which pairs of the 32 layers may meet in trigger contacts; symmetric, all pairs by default.
// Ray casts and point queries use their own layer masks and ignore this.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix();
    void Set(int a, int b, bool collide);
    bool Collide(int a, int b) const;
    void Reset();

private:
    uint32_t rows_[32];
};

}  // namespace engine
