#pragma once

#include <limits>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The game's view of 2D physics, on the current World's PhysicsSystem.
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Nearest hit within `distance` on layers in `mask`; triggers count. Starting inside (or on
    // the edge of) a collider hits it at distance 0; a zero direction hits nothing.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                LayerMask mask = LayerMask::All());
    // A live collider containing the point (the one nearest the camera), or null.
    static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::All());
    // Appends the live colliders on layers in `mask` whose bounds meet the box from `min` to
    // `max`, each once, in no particular order.
    static void OverlapArea(Vec2 min, Vec2 max, LayerMask mask, std::vector<Collider2D*>& out);
    // The nearest-the-camera collider with `tapTarget` set at a world point, or null.
    static Collider2D* TapTarget(Vec2 worldPoint);
    // Delivers OnMouseDown to the tap target's object; false when there is none.
    static bool SendTap(Vec2 worldPoint);

    // The layer collision matrix of trigger contacts (every pair meets by default).
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Moves every collider whose transform changed; queries already do this.
    static void SyncTransforms();
};

}  // namespace engine
