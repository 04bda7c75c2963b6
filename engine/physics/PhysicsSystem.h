#pragma once

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

class Collider2D;
struct ConvexPiece;

// The 2D collision world of one engine World: every live collider's convex pieces in Box2D
// dynamic AABB trees (world units), exact Box2D shape tests, and the trigger pass after each
// fixed step. Colliders moved by their transforms are synced lazily, before every query and
// before the trigger pass; a moved collider costs one tree update per piece.
//
// Colliders that have not moved since they were switched on (the level) sit in the still tree,
// rebuilt for speed after a level is built; a collider's first move takes it to the moving tree
// of its object's layer (bodies, platforms, bullets), which stays small, so the rays a body casts
// from inside its own box do not wade through every other body on the way to the ground. A query
// looks only in the moving trees of the layers it may find: an enemy's rays for the ground or the
// player never walk the crowd of enemies, so a frame grows in step with the bodies awake.
class PhysicsSystem : public WorldSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // Nearest hit along `direction` within `distance`, among colliders on layers in `mask`
    // (triggers included). A ray starting inside or on the edge of a collider hits it at
    // distance 0; a zero direction hits nothing; a distance of 0 or less only tests the origin.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    // The collider containing the point that is nearest the camera (smallest z; then the
    // earliest made), or null.
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask);
    // Appends every live collider on layers in `mask` whose bounds meet the box from `min` to
    // `max` (each once); an empty or non-finite box finds nothing.
    void OverlapArea(Vec2 min, Vec2 max, LayerMask mask, std::vector<Collider2D*>& out);
    // The same among colliders with `tapTarget` set, on any layer.
    Collider2D* TapTarget(Vec2 point);
    // Calls OnMouseDown on the active, enabled behaviours of the tap target's object; false
    // when no tap target is there.
    bool SendTap(Vec2 point);
    // Brings every moved collider's proxies up to date (queries do this themselves).
    void SyncTransforms();

    LayerCollisionMatrix& layerCollision() { return matrix_; }
    // Proxies in all trees: one per convex piece of every live collider.
    size_t proxyCount() const { return proxyCount_; }
    // Height of the still tree (benchmarks watch its balance).
    int treeHeight() const { return trees_[kStill].GetHeight(); }
    // Times the still tree was rebuilt after a level's worth of colliders came at once.
    int treeRebuilds() const { return rebuilds_; }

    void OnFixedStep() override;
    void OnFrameEnd() override;

    // The system of the current World, found without a search when asked again.
    static PhysicsSystem& Current();

    // Collider lifecycle (called by Collider2D).
    void Register(Collider2D& c);
    void Activate(Collider2D& c);
    void Deactivate(Collider2D& c);
    void Unregister(Collider2D& c);
    void AddProxies(Collider2D& c);
    void RemoveProxies(Collider2D& c);
    void MarkDirty(Collider2D& c);
    // The collider's contacts may differ from the last step's: it looks for them again.
    void NoteChanged(Collider2D& c);

private:
    friend class TriggerContacts;
    static void OnTransformChanged(Transform& t);
    void UpdateProxies(Collider2D& c);
    void CreateProxy(ConvexPiece& piece, uint8_t tree);
    void DestroyProxy(ConvexPiece& piece);
    void ClearChanged();
    template <class Accept>
    Collider2D* TopmostAt(Vec2 point, Accept&& accept);

    // Each tree this query may find something in, the still tree first and then the moving trees
    // by layer; `visit` returns false to stop.
    template <class Visit>
    void ForEachTree(uint32_t layers, Visit&& visit) const;
    // The moving trees whose layer `c` may meet in trigger contacts.
    uint32_t LayersMeeting(const Collider2D& c) const;
    // Moves the proxies of colliders whose layer changed since they were placed to their layer's
    // tree (moved colliders do so as they are synced).
    void FollowLayerChanges();

    static constexpr uint8_t kStill = 0;
    static constexpr int kTrees = 1 + 32;
    static uint8_t MovingTree(int layer) { return static_cast<uint8_t>(1 + (layer & 31)); }
    b2DynamicTree trees_[kTrees];
    uint32_t treeProxies_[kTrees] = {};
    uint32_t movingLayers_ = 0;  // bit L: the moving tree of layer L holds a proxy
    uint64_t layersSeen_ = 0;    // the Watched tally when proxies last matched their layers
    // The pieces of the moving trees, kept in order of their boxes' left edges by the trigger
    // pass, which sweeps them for pairs instead of asking a tree around each.
    std::vector<ConvexPiece*> sweep_;
    std::vector<Collider2D*> live_;   // colliders with proxies, any order
    std::vector<Collider2D*> dirty_;  // moved since the last sync
    // Moved, reshaped, regrouped or switched on since the last trigger pass (each once).
    std::vector<Collider2D*> changed_;
    size_t proxyCount_ = 0;
    size_t stillCount_ = 0;        // proxies in the still tree
    size_t createdThisFrame_ = 0;  // still-tree proxies made this frame
    int rebuilds_ = 0;
    LayerCollisionMatrix matrix_;
    TriggerContacts contacts_;
};

template <class Visit>
void PhysicsSystem::ForEachTree(uint32_t layers, Visit&& visit) const {
    if (treeProxies_[kStill] > 0 && !visit(trees_[kStill])) return;
    for (uint32_t left = layers & movingLayers_; left != 0; left &= left - 1)
        if (!visit(trees_[MovingTree(std::countr_zero(left))])) return;
}

}  // namespace engine
