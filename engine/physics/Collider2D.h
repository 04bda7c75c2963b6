#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Watched.h"
#include "engine/physics/ConvexPiece.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

class PhysicsSystem;
class Rigidbody2D;

// A 2D collider on a GameObject: convex pieces in local space, mapped to the world through the
// object's transform (size by the absolute world scale, offset mirrored by a negative one,
// turned by rotation about the view axis). Enabled on an active object it takes part in ray
// casts, point queries and trigger contacts; disabled or inactive it still reports bounds.
class Collider2D : public Behaviour {
public:
    Collider2D();
    ~Collider2D() override;

    // Trigger contacts need at least one trigger in the pair; rays hit triggers too.
    Watched<bool> isTrigger = false;
    // Taps at a world point reach this collider's object (OnMouseDown) when it is the nearest
    // tap target to the camera there. Off by default, so scenery never swallows a tap.
    bool tapTarget = false;

    // World-space box around the collider, from the current transform (also while inactive).
    // With no geometry: a zero-size box at the object's position.
    Bounds2 bounds() const;
    // The marker that groups this collider: the nearest Rigidbody2D on this object or above.
    Rigidbody2D* attachedRigidbody() const;
    // True when the world point lies inside or on the edge of the collider.
    bool OverlapPoint(Vec2 worldPoint) const;
    // Enabled, on an active object, and not switched off through its Rigidbody2D. Inline: every
    // ray checks it for every candidate.
    bool isLive() const {
        return inTree_ && enabled() && gameObject().activeInHierarchy() &&
               (!group_ || group_->simulated);
    }
    // Creation order, the order of contact callbacks.
    uint64_t serial() const { return serial_; }

    // Internal: the Rigidbody2D above changed (added or destroyed).
    void RefreshGroup();
    // Internal: regroups only when the chain of parents changed since the last look.
    void RefreshGroupIfReparented();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Replaces the local geometry; subclasses call this when size, offset or paths change.
    void SetLocalPieces(std::vector<LocalConvex> pieces);
    // Points whose box is the collider's bounds, in local space (also for a collapsed shape).
    virtual void LocalOutline(std::vector<Vec2>& out) const = 0;

private:
    friend class PhysicsSystem;
    friend class TriggerContacts;

    // World shapes for the current transform; rebuilt lazily, cached by transform version.
    const std::vector<ConvexPiece>& WorldPieces() const;
    // The behaviours of this collider's object, colliders aside, which hear its contacts; valid
    // until the next call. Cached: a message
    // costs a cast per component otherwise. The cache is checked against the component list
    // and each component's lifetime, so a component swapped in at a freed address is seen.
    const std::vector<Behaviour*>& Listeners();
    static constexpr size_t kSpareListeners = 4;
    const Rigidbody2D* FindGroup() const;

    std::vector<LocalConvex> local_;
    mutable std::vector<ConvexPiece> pieces_;
    mutable uint64_t builtVersion_ = 0;  // transform version the world pieces were built for
    PhysicsSystem* system_ = nullptr;    // set from Awake until OnDestroy
    const Rigidbody2D* group_ = nullptr;
    static constexpr int kChainCache = 6;
    const Transform* chain_[kChainCache] = {};  // parents when the group was last found
    int chainLength_ = -1;                      // -1: unknown, look again
    uint64_t serial_;
    uint32_t epoch_ = 0;        // bumped on every activation, so a quick off/on still exits
    bool inTree_ = false;       // proxies are in the tree
    bool queuedDirty_ = false;  // in the system's list of colliders to sync
    bool changed_ = false;      // moved, reshaped, regrouped or switched on since the last step
    Collider2D* nextOnObject_ = nullptr;  // the object's other colliders, for the move observer
    std::vector<const Component*> seen_;  // the component list the listeners were taken from
    std::vector<std::shared_ptr<Lifetime>> seenLife_;
    std::vector<Behaviour*> listeners_;
    size_t activeIndex_ = 0;  // slot in the system's list of colliders in the tree
};

}  // namespace engine
