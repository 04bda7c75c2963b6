#pragma once

#include "engine/core/Math.h"

namespace engine {

class Transform;

// The 2D map from a collider's local space to the world: x' = a x + b y + t.x, y' = c x + d y +
// t.y.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 t;

    Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y}; }
    float Determinant() const { return a * d - b * c; }

    // The collider space of a transform: position is the exact world position, while the linear
    // part composes only the rotation about the view axis and the x/y scales of each level, so a
    // spin about the vertical axis (a turning coin) changes the drawing but not the collider.
    static Affine2 ColliderSpace(const Transform& transform);
};

}  // namespace engine
