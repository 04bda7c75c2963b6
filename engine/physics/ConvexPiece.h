#pragma once

#include <box2d/box2d.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/Affine2.h"

namespace engine {

class Collider2D;

// A convex polygon of at most 8 vertices in a collider's local space, counter-clockwise.
struct LocalConvex {
    Vec2 points[b2_maxPolygonVertices];
    int count = 0;
};

// One convex part of a collider in world space: the Box2D shape used for exact tests and the
// proxy that stands for it in a broad-phase tree.
struct ConvexPiece {
    Collider2D* owner = nullptr;
    b2PolygonShape shape;
    b2AABB aabb{};
    int32_t proxy = -1;        // -1: not in a tree
    uint8_t tree = 0;          // which of the system's trees holds the proxy
    int32_t sweepIndex = -1;   // where a moving proxy's piece is in the system's sweep list
    b2Vec2 proxyCentre{0, 0};  // centre of `aabb` when the proxy was last placed
    bool valid = false;        // false when the transform collapses it (a zero scale)

    // Maps `local` into world space and fills the shape by hand: b2PolygonShape::Set aborts the
    // process on shapes it dislikes, and its hull step would swallow our own ordering. The
    // radius is zero so overlap tests are exact. Returns `valid`.
    bool Build(const LocalConvex& local, const Affine2& toWorld);
};

}  // namespace engine
