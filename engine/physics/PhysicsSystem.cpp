#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/core/Watched.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Box2D's tree asserts on a zero-length ray and float maths needs a finite end point.
constexpr float kLongestRay = 1e4f;
// A frame that brings this many new proxies (a level being built) is followed by a bottom-up
// rebuild of the tree: incremental insertion in map order leaves a tree that costs rays about
// a third more. The rebuild is cubic in the proxy count, hence the upper limit.
constexpr size_t kRebuildBurst = 64;
constexpr size_t kRebuildLimit = 500;  // about 35 ms here; 1000 would take 300

// Transform → its object's first registered collider, so the move observer needs no casts.
std::unordered_map<const Transform*, Collider2D*>& ByTransform() {
    static std::unordered_map<const Transform*, Collider2D*> map;
    return map;
}

World* gCachedWorld = nullptr;
PhysicsSystem* gCachedSystem = nullptr;

b2Transform Identity() {
    b2Transform xf;
    xf.SetIdentity();
    return xf;
}

b2Vec2 Centre(const b2AABB& box) {
    return box.GetCenter();
}

struct RayQuery {
    const b2DynamicTree* tree;
    LayerMask mask;
    RaycastHit2D best;
    float bestFraction = 2;

    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* piece = static_cast<const ConvexPiece*>(tree->GetUserData(proxyId));
        Collider2D* c = piece->owner;
        if (!piece->valid || !mask.Contains(c->gameObject().layer) || !c->isLive()) return -1;
        static const b2Transform identity = Identity();
        // Box2D reports no hit for a ray that starts inside (or on the edge of) a polygon.
        if (piece->shape.TestPoint(identity, input.p1)) {
            Record(c, 0, {0, 0});
            return 0;
        }
        b2RayCastOutput out;
        if (!piece->shape.RayCast(&out, input, identity, 0)) return -1;
        Record(c, out.fraction, {out.normal.x, out.normal.y});
        return out.fraction;
    }

    // Equal distances go to the earlier-made collider, so ties never depend on tree layout.
    void Record(Collider2D* c, float fraction, Vec2 normal) {
        if (fraction > bestFraction) return;
        if (fraction == bestFraction && best.collider && best.collider->serial() < c->serial())
            return;
        bestFraction = fraction;
        best.collider = c;
        best.normal = normal;
    }
};

struct AxisRayQuery {
    RayQuery& ray;
    b2RayCastInput input;
    bool QueryCallback(int32 proxyId) {
        float clip = ray.RayCastCallback(input, proxyId);
        if (clip == 0) return false;
        if (clip > 0) input.maxFraction = clip;
        return true;
    }
};

struct OriginQuery {
    RayQuery& ray;
    b2Vec2 p;
    bool QueryCallback(int32 proxyId) {
        b2RayCastInput input{p, p, 0};
        ray.RayCastCallback(input, proxyId);
        return true;
    }
};

template <class Accept>
struct PointQuery {
    const b2DynamicTree* tree;
    b2Vec2 point;
    Accept& accept;
    Collider2D* best = nullptr;
    float bestZ = 0;

    bool QueryCallback(int32 proxyId) {
        const auto* piece = static_cast<const ConvexPiece*>(tree->GetUserData(proxyId));
        Collider2D* c = piece->owner;
        if (!piece->valid || !c->isLive() || !accept(*c)) return true;
        static const b2Transform identity = Identity();
        if (!piece->shape.TestPoint(identity, point)) return true;
        float z = c->gameObject().transform().position().z;
        if (!best || z < bestZ || (z == bestZ && c->serial() < best->serial())) {
            best = c;
            bestZ = z;
        }
        return true;
    }
};

// Every live collider with a piece whose box meets the query's box; a collider of several
// pieces is listed once.
struct AreaQuery {
    const b2DynamicTree* tree;
    LayerMask mask;
    b2AABB box;
    std::vector<Collider2D*>& out;
    size_t first;  // where this query's entries start in `out`

    bool QueryCallback(int32 proxyId) {
        const auto* piece = static_cast<const ConvexPiece*>(tree->GetUserData(proxyId));
        Collider2D* c = piece->owner;
        if (!piece->valid || !c->isLive() || !mask.Contains(c->gameObject().layer)) return true;
        // The tree's boxes are padded; the piece's own box decides.
        if (!b2TestOverlap(piece->aabb, box)) return true;
        if (std::find(out.begin() + static_cast<long>(first), out.end(), c) == out.end())
            out.push_back(c);
        return true;
    }
};

// A ray of no length: only colliders holding the origin count.
void PointInTree(const b2DynamicTree& tree, RayQuery& query, Vec2 origin) {
    OriginQuery inside{query, {origin.x, origin.y}};
    b2AABB box{inside.p, inside.p};
    tree.Query(&inside, box);
}

void CastInTree(const b2DynamicTree& tree, RayQuery& query, Vec2 origin, Vec2 dir, float distance) {
    b2RayCastInput input;
    input.p1.Set(origin.x, origin.y);
    input.p2.Set(origin.x + dir.x * distance, origin.y + dir.y * distance);
    input.maxFraction = std::min(1.0f, query.bestFraction);  // what the other tree found
    if (input.p1.x == input.p2.x && input.p1.y == input.p2.y) {
        // So short against its distance from the origin that float maths loses it.
        PointInTree(tree, query, origin);
    } else if (dir.x == 0 || dir.y == 0) {
        // An axis-aligned ray's box is the ray itself, so the plain box query finds the same
        // proxies with less work per tree node than the general ray walk.
        AxisRayQuery axis{query, input};
        b2Vec2 end = input.p1 + input.maxFraction * (input.p2 - input.p1);
        b2AABB box{b2Min(input.p1, end), b2Max(input.p1, end)};
        tree.Query(&axis, box);
    } else {
        tree.RayCast(&query, input);
    }
}

}  // namespace

PhysicsSystem::PhysicsSystem(World&) {
    Transform::SetChangeObserver(&PhysicsSystem::OnTransformChanged);
    live_.reserve(256);
    dirty_.reserve(256);
    changed_.reserve(256);
    sweep_.reserve(256);
}

PhysicsSystem::~PhysicsSystem() {
    for (Collider2D* c : live_)
        c->inTree_ = false;
    if (gCachedSystem == this) {
        gCachedSystem = nullptr;
        gCachedWorld = nullptr;
    }
}

PhysicsSystem& PhysicsSystem::Current() {
    World& world = World::Current();
    if (gCachedWorld != &world || !gCachedSystem) {
        gCachedSystem = &world.System<PhysicsSystem>();
        gCachedWorld = &world;
    }
    return *gCachedSystem;
}

void PhysicsSystem::CreateProxy(ConvexPiece& piece, uint8_t tree) {
    ++proxyCount_;
    if (treeProxies_[tree]++ == 0 && tree != kStill) movingLayers_ |= 1u << (tree - 1);
    if (tree != kStill) {
        piece.sweepIndex = static_cast<int32_t>(sweep_.size());
        sweep_.push_back(&piece);
    }
    if (tree == kStill) {
        ++stillCount_;
        ++createdThisFrame_;
    }
    piece.proxyCentre = Centre(piece.aabb);
    piece.tree = tree;
    piece.proxy = trees_[tree].CreateProxy(piece.aabb, &piece);
}

void PhysicsSystem::DestroyProxy(ConvexPiece& piece) {
    if (piece.proxy < 0) return;
    trees_[piece.tree].DestroyProxy(piece.proxy);
    piece.proxy = -1;
    --proxyCount_;
    if (--treeProxies_[piece.tree] == 0 && piece.tree != kStill)
        movingLayers_ &= ~(1u << (piece.tree - 1));
    if (piece.sweepIndex >= 0) {
        ConvexPiece* last = sweep_.back();
        sweep_[static_cast<size_t>(piece.sweepIndex)] = last;
        last->sweepIndex = piece.sweepIndex;
        sweep_.pop_back();
        piece.sweepIndex = -1;
    }
    if (piece.tree == kStill) --stillCount_;
}

void PhysicsSystem::OnFrameEnd() {
    if (createdThisFrame_ >= kRebuildBurst) {
        // The sync first: it takes every collider placed after its spawn to the moving tree, and
        // may leave the still tree empty (a map of coins and no ground), on which Box2D's
        // rebuild reads past its buffer.
        SyncTransforms();
        if (stillCount_ >= 2 && stillCount_ <= kRebuildLimit) {
            trees_[kStill].RebuildBottomUp();
            ++rebuilds_;
        }
    }
    createdThisFrame_ = 0;
}

void PhysicsSystem::OnTransformChanged(Transform& t) {
    auto& map = ByTransform();
    auto it = map.find(&t);
    if (it == map.end()) return;
    for (Collider2D* c = it->second; c; c = c->nextOnObject_)
        if (c->system_) c->system_->MarkDirty(*c);
}

void PhysicsSystem::Register(Collider2D& c) {
    Transform& t = c.gameObject().transform();
    t.SetNotifyChanges(true);
    Collider2D*& first = ByTransform()[&t];
    c.nextOnObject_ = first;
    first = &c;
}

void PhysicsSystem::Activate(Collider2D& c) {
    if (c.inTree_) return;
    c.RefreshGroup();
    // Its first contact then finds who listens without allocating mid-step.
    c.Listeners();
    c.inTree_ = true;
    ++c.epoch_;
    c.activeIndex_ = live_.size();
    live_.push_back(&c);
    AddProxies(c);
}

void PhysicsSystem::Deactivate(Collider2D& c) {
    if (!c.inTree_) return;
    RemoveProxies(c);
    c.inTree_ = false;
    Collider2D* last = live_.back();
    live_[c.activeIndex_] = last;
    last->activeIndex_ = c.activeIndex_;
    live_.pop_back();
}

void PhysicsSystem::Unregister(Collider2D& c) {
    Deactivate(c);
    auto& map = ByTransform();
    if (auto it = map.find(&c.gameObject().transform()); it != map.end()) {
        Collider2D** link = &it->second;
        while (*link && *link != &c)
            link = &(*link)->nextOnObject_;
        if (*link) *link = c.nextOnObject_;
        if (!it->second) map.erase(it);
    }
    c.nextOnObject_ = nullptr;
    if (c.queuedDirty_) {
        dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), &c), dirty_.end());
        c.queuedDirty_ = false;
    }
    if (c.changed_) {
        changed_.erase(std::remove(changed_.begin(), changed_.end(), &c), changed_.end());
        c.changed_ = false;
    }
    contacts_.Forget(c);
}

void PhysicsSystem::AddProxies(Collider2D& c) {
    c.WorldPieces();
    for (ConvexPiece& piece : c.pieces_) {
        if (piece.valid && piece.proxy < 0) CreateProxy(piece, kStill);
    }
    NoteChanged(c);
}

void PhysicsSystem::RemoveProxies(Collider2D& c) {
    for (ConvexPiece& piece : c.pieces_)
        DestroyProxy(piece);
}

void PhysicsSystem::MarkDirty(Collider2D& c) {
    if (c.queuedDirty_) return;
    c.queuedDirty_ = true;
    dirty_.push_back(&c);
}

void PhysicsSystem::NoteChanged(Collider2D& c) {
    if (c.changed_) return;
    c.changed_ = true;
    changed_.push_back(&c);
}

void PhysicsSystem::ClearChanged() {
    for (Collider2D* c : changed_)
        c->changed_ = false;
    changed_.clear();
}

void PhysicsSystem::UpdateProxies(Collider2D& c) {
    NoteChanged(c);
    // A new parent may bring a new group (adding or removing a marker regroups by itself).
    c.RefreshGroupIfReparented();
    c.WorldPieces();
    const uint8_t moving = MovingTree(c.gameObject().layer);
    for (ConvexPiece& piece : c.pieces_) {
        if (!piece.valid || (piece.proxy >= 0 && piece.tree != moving)) DestroyProxy(piece);
        if (!piece.valid) continue;
        if (piece.proxy < 0) {
            CreateProxy(piece, moving);
            continue;
        }
        b2Vec2 centre = Centre(piece.aabb);
        trees_[moving].MoveProxy(piece.proxy, piece.aabb, centre - piece.proxyCentre);
        piece.proxyCentre = centre;
    }
}

void PhysicsSystem::FollowLayerChanges() {
    // The tally counts every watched change (trigger flags, bodies too); layers change seldom.
    if (layersSeen_ == WatchedTally::changes) return;
    layersSeen_ = WatchedTally::changes;
    for (Collider2D* c : live_) {
        const uint8_t moving = MovingTree(c->gameObject().layer);
        for (ConvexPiece& piece : c->pieces_) {
            if (piece.proxy < 0 || piece.tree == kStill || piece.tree == moving) continue;
            DestroyProxy(piece);
            CreateProxy(piece, moving);
        }
    }
}

uint32_t PhysicsSystem::LayersMeeting(const Collider2D& c) const {
    uint32_t layers = 0;
    const int layer = c.gameObject().layer;
    for (uint32_t left = movingLayers_; left != 0; left &= left - 1) {
        const int other = std::countr_zero(left);
        if (matrix_.Collide(layer, other)) layers |= 1u << other;
    }
    return layers;
}

void PhysicsSystem::SyncTransforms() {
    FollowLayerChanges();
    for (Collider2D* c : dirty_) {
        c->queuedDirty_ = false;
        if (c->inTree_) UpdateProxies(*c);
    }
    dirty_.clear();
}

void PhysicsSystem::OnFixedStep() {
    SyncTransforms();
    contacts_.Step(*this);
}

RaycastHit2D PhysicsSystem::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    float len = direction.Length();
    if (!(len > 1e-9f) || !std::isfinite(len) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y) || std::isnan(distance))
        return {};
    SyncTransforms();
    Vec2 dir = direction / len;
    distance = std::clamp(distance, 0.0f, kLongestRay);
    RayQuery query{nullptr, mask, {}};
    ForEachTree(mask.bits, [&](const b2DynamicTree& tree) {
        if (query.bestFraction == 0) return false;  // nothing beats starting inside
        query.tree = &tree;
        if (distance > 0)
            CastInTree(tree, query, origin, dir, distance);
        else
            PointInTree(tree, query, origin);
        return true;
    });
    RaycastHit2D hit = query.best;
    if (!hit.collider) return {};
    hit.fraction = query.bestFraction;
    hit.distance = query.bestFraction * distance;
    hit.point = origin + dir * hit.distance;
    if (hit.distance == 0) hit.normal = -dir;
    return hit;
}

template <class Accept>
Collider2D* PhysicsSystem::TopmostAt(Vec2 point, Accept&& accept) {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return nullptr;
    SyncTransforms();
    PointQuery<Accept> query{nullptr, {point.x, point.y}, accept};
    b2AABB box{{point.x, point.y}, {point.x, point.y}};
    ForEachTree(LayerMask::All().bits, [&](const b2DynamicTree& tree) {
        query.tree = &tree;
        tree.Query(&query, box);
        return true;
    });
    return query.best;
}

Collider2D* PhysicsSystem::OverlapPoint(Vec2 point, LayerMask mask) {
    return TopmostAt(point,
                     [mask](const Collider2D& c) { return mask.Contains(c.gameObject().layer); });
}

void PhysicsSystem::OverlapArea(Vec2 min, Vec2 max, LayerMask mask, std::vector<Collider2D*>& out) {
    if (!std::isfinite(min.x) || !std::isfinite(min.y) || !std::isfinite(max.x) ||
        !std::isfinite(max.y) || min.x > max.x || min.y > max.y)
        return;
    SyncTransforms();
    const b2AABB box{{min.x, min.y}, {max.x, max.y}};
    AreaQuery query{nullptr, mask, box, out, out.size()};
    ForEachTree(mask.bits, [&](const b2DynamicTree& tree) {
        query.tree = &tree;
        tree.Query(&query, box);
        return true;
    });
}

Collider2D* PhysicsSystem::TapTarget(Vec2 point) {
    return TopmostAt(point, [](const Collider2D& c) { return c.tapTarget; });
}

bool PhysicsSystem::SendTap(Vec2 point) {
    Collider2D* target = TapTarget(point);
    if (!target) return false;
    GameObject& object = target->gameObject();
    const auto life = object.lifetime();
    const size_t count = object.components().size();
    for (size_t i = 0; i < count && life->alive && i < object.components().size(); ++i)
        if (auto* b = object.components()[i]->AsBehaviour(); b && b->isActiveAndEnabled())
            b->OnMouseDown();
    return true;
}

}  // namespace engine
