#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider2D;

// The nearest hit of a ray cast; `collider` is null when nothing was hit.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;          // world point where the ray meets the collider (the origin when inside)
    Vec2 normal;         // surface normal there; the reverse of the ray when it starts inside
    float distance = 0;  // from the origin, world units; 0 when the ray starts inside
    float fraction = 0;  // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
