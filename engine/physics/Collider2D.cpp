/*
 * Ties a collider's local convex shapes to the physics system and answers bounds and point queries
 * from their world-space copies. Subclasses feed geometry in through SetLocalPieces, and
 * WorldPieces maps it again when the transform's version has changed. The component callbacks
 * register, activate, deactivate and unregister the collider with the system. The nearest body
 * above and the listeners for contacts are cached too, each with its own check for staleness.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
uint64_t gNextSerial = 1;
}  // namespace

Collider2D::Collider2D() : serial_(gNextSerial++) {}

Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
    system_ = &world().System<PhysicsSystem>();
    system_->Register(*this);
}

void Collider2D::OnEnable() {
    if (system_) system_->Activate(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->Deactivate(*this);
}

void Collider2D::OnDestroy() {
    // Unregister comes before the pointer is cleared; after that, the other callbacks find null
    // and do nothing.
    if (system_) system_->Unregister(*this);
    system_ = nullptr;
}

void Collider2D::SetLocalPieces(std::vector<LocalConvex> pieces) {
    // The proxy ids live in the pieces that assign wipes below, so the proxies must leave the tree
    // while those ids still exist.
    if (inTree_ && system_) system_->RemoveProxies(*this);
    local_ = std::move(pieces);
    pieces_.assign(local_.size(), ConvexPiece{});
    for (ConvexPiece& p : pieces_)
        p.owner = this;
    // Without this reset an unmoved transform would make WorldPieces hand back the new pieces
    // unbuilt.
    builtVersion_ = 0;
    if (inTree_ && system_) system_->AddProxies(*this);
}

const std::vector<ConvexPiece>& Collider2D::WorldPieces() const {
    uint64_t version = gameObject().transform().version();
    if (builtVersion_ != version) {
        Affine2 toWorld = Affine2::ColliderSpace(gameObject().transform());
        // A piece that fails to build stays in the list marked invalid, so index i still pairs
        // local_ with pieces_.
        for (size_t i = 0; i < pieces_.size(); ++i)
            pieces_[i].Build(local_[i], toWorld);
        builtVersion_ = version;
    }
    return pieces_;
}

Bounds2 Collider2D::bounds() const {
    const auto& pieces = WorldPieces();
    // One collapsed piece is enough to send the whole collider to the outline path, as its stale
    // box must not be combined.
    bool allValid = !pieces.empty() && std::all_of(pieces.begin(), pieces.end(),
                                                   [](const ConvexPiece& p) { return p.valid; });
    if (allValid) {
        b2AABB box = pieces[0].aabb;
        for (const ConvexPiece& p : pieces)
            box.Combine(p.aabb);
        return {{box.lowerBound.x, box.lowerBound.y}, {box.upperBound.x, box.upperBound.y}};
    }
    // A collapsed shape (zero scale or size) still has a place: the outline mapped to a line or
    // a point.
    std::vector<Vec2> outline;
    LocalOutline(outline);
    const Transform& t = gameObject().transform();
    if (outline.empty()) return {t.position().xy(), t.position().xy()};
    Affine2 toWorld = Affine2::ColliderSpace(t);
    Vec2 first = toWorld.Apply(outline[0]);
    Bounds2 b{first, first};
    for (Vec2 p : outline) {
        Vec2 w = toWorld.Apply(p);
        b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
        b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
    }
    return b;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    // The pieces already hold world coordinates, so the test needs no further transform.
    b2Transform identity;
    identity.SetIdentity();
    b2Vec2 p(worldPoint.x, worldPoint.y);
    for (const ConvexPiece& piece : WorldPieces())
        if (piece.valid && piece.shape.TestPoint(identity, p)) return true;
    return false;
}

// Walks upward from the collider's own object and skips bodies that are dying, so a marker being
// destroyed gives way to the next one above.
const Rigidbody2D* Collider2D::FindGroup() const {
    for (const Transform* t = &gameObject().transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (auto* body = dynamic_cast<const Rigidbody2D*>(c.get()); body && !body->dying())
                return body;
    return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Searches afresh instead of returning group_, so the answer follows the current hierarchy
    // even before RefreshGroup has run.
    return const_cast<Rigidbody2D*>(FindGroup());
}

const std::vector<Behaviour*>& Collider2D::Listeners() {
    const auto& components = gameObject().components();
    bool same = seen_.size() == components.size();
    // An equal address is not enough, since a new component may occupy freed memory; the old
    // lifetime object then reports that its component is gone.
    for (size_t i = 0; same && i < components.size(); ++i)
        same = seen_[i] == components[i].get() && seenLife_[i]->alive;
    if (same) return listeners_;
    seen_.clear();
    seenLife_.clear();
    listeners_.clear();
    // Room for a few more: a component added later (the pool's mark, after activation) then
    // costs no allocation inside a step.
    if (seen_.capacity() < components.size()) {
        const size_t room = components.size() + kSpareListeners;
        seen_.reserve(room);
        seenLife_.reserve(room);
        listeners_.reserve(room);
    }
    for (const auto& c : components) {
        seen_.push_back(c.get());
        seenLife_.push_back(c->lifetime());
        // Colliders themselves never listen; the level object carries dozens of them.
        auto* b = c->AsBehaviour();
        if (b && !dynamic_cast<Collider2D*>(b)) listeners_.push_back(b);
    }
    return listeners_;
}

void Collider2D::RefreshGroup() {
    group_ = FindGroup();
    if (inTree_ && system_) system_->NoteChanged(*this);
    // Remembers the parents from the nearest up to the root. Six parents still fit; a seventh sets
    // the length to -1, and RefreshGroupIfReparented then regroups on every call.
    chainLength_ = 0;
    for (const Transform* t = gameObject().transform().parent(); t; t = t->parent()) {
        if (chainLength_ == kChainCache) {
            chainLength_ = -1;  // too deep to remember: always look again
            return;
        }
        chain_[chainLength_++] = t;
    }
}

void Collider2D::RefreshGroupIfReparented() {
    if (chainLength_ >= 0) {
        int n = 0;
        const Transform* t = gameObject().transform().parent();
        while (t && n < chainLength_ && chain_[n] == t) {
            t = t->parent();
            ++n;
        }
        // Both chains must end together: if A, B was remembered and only A is left, n stops at 1
        // instead of 2 and the group is looked up again.
        if (!t && n == chainLength_) return;
    }
    RefreshGroup();
}

}  // namespace engine
