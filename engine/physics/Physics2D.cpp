/*
 * Forwards each static call to the current World's PhysicsSystem, which is looked up again on
 * every call, so nothing here holds state and a switch of World takes effect from the next call.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {
namespace {
PhysicsSystem& System() {
    return PhysicsSystem::Current();
}
}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return System().Raycast(origin, direction, distance, mask);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
    return System().OverlapPoint(point, mask);
}

void Physics2D::OverlapArea(Vec2 min, Vec2 max, LayerMask mask, std::vector<Collider2D*>& out) {
    System().OverlapArea(min, max, mask, out);
}

Collider2D* Physics2D::TapTarget(Vec2 worldPoint) {
    return System().TapTarget(worldPoint);
}

bool Physics2D::SendTap(Vec2 worldPoint) {
    return System().SendTap(worldPoint);
}

void Physics2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    System().layerCollision().Set(layerA, layerB, collide);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The matrix is told whether a pair collides, so the flag is inverted: ignore = true sets
    // collide to false, and GetIgnoreLayerCollision inverts the answer back.
    System().layerCollision().Set(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !System().layerCollision().Collide(layerA, layerB);
}

void Physics2D::SyncTransforms() {
    System().SyncTransforms();
}

}  // namespace engine
