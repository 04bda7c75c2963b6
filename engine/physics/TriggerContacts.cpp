#include "engine/physics/TriggerContacts.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Watched.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
bool TriggerContacts::MayMeet(const Collider2D& a, const Collider2D& b,
                              const LayerCollisionMatrix& matrix) {
    if (!a.isTrigger && !b.isTrigger) return false;
    if (!matrix.Collide(a.gameObject().layer, b.gameObject().layer)) return false;
    return a.group_ == nullptr || a.group_ != b.group_;
}

bool TriggerContacts::Touch(const Collider2D& a, const Collider2D& b) {
    b2Transform identity;
    identity.SetIdentity();
    for (const ConvexPiece& pa : a.WorldPieces())
        for (const ConvexPiece& pb : b.WorldPieces()) {
            if (!pa.valid || !pb.valid || !b2TestOverlap(pa.aabb, pb.aabb)) continue;
            if (b2TestOverlap(&pa.shape, 0, &pb.shape, 0, identity, identity)) return true;
        }
    return false;
}

// From `self`, every collider it may meet. The full pass asks from triggers only, and two
// triggers would find each other twice, so it keeps the find from the earlier-made one. A pass
// over changed colliders asks from each of them, triggers or not; a pair of two changed colliders
// is found from both, and the sort drops one.
struct TriggerContacts::Query {
    const PhysicsSystem& system;
    const b2DynamicTree* tree;
    Collider2D* self;
    std::vector<Pair>& out;
    bool fromTriggersOnly;

    bool QueryCallback(int32 proxyId) {
        auto* piece = static_cast<ConvexPiece*>(tree->GetUserData(proxyId));
        Collider2D* other = piece->owner;
        if (other == self || !other->isLive()) return true;
        if (fromTriggersOnly && other->isTrigger && other->serial_ < self->serial_) return true;
        if (!MayMeet(*self, *other, system.matrix_)) return true;
        Collider2D* x = self;
        Collider2D* y = other;
        if (x->serial_ > y->serial_) std::swap(x, y);
        out.push_back({x, y, x->serial_, y->serial_, x->epoch_, y->epoch_});
        return true;
    }
};

void TriggerContacts::QueryAround(PhysicsSystem& system, Collider2D& c, bool fromTriggersOnly,
                                  bool sweptToo) {
    Query query{system, nullptr, &c, candidates_, fromTriggersOnly};
    // Layers the matrix keeps apart would fail MayMeet anyway; their trees need no walk.
    const uint32_t meeting = system.LayersMeeting(c);
    for (const ConvexPiece& piece : c.pieces_) {
        if (!piece.valid || piece.proxy < 0) continue;
        const bool moving = piece.tree != PhysicsSystem::kStill;
        const uint32_t layers = sweptToo && moving ? 0 : meeting;
        system.ForEachTree(layers, [&](const b2DynamicTree& tree) {
            query.tree = &tree;
            tree.Query(&query, piece.aabb);
            return true;
        });
    }
}

void TriggerContacts::Step(PhysicsSystem& system) {
    FindPairs(system);
    Diff();
    current_.swap(next_);
    for (size_t i = 0; i < events_.size(); ++i)
        Deliver(events_[i]);
    events_.clear();
    EndStalePairs();
}

void TriggerContacts::FindPairs(PhysicsSystem& system) {
    if (!primed_ || rulesSeen_ != WatchedTally::changes)
        FindAllPairs(system);
    else
        FindChangedPairs(system);
    primed_ = true;
    rulesSeen_ = WatchedTally::changes;
    system.ClearChanged();
}

void TriggerContacts::FindChangedPairs(PhysicsSystem& system) {
    candidates_.clear();
    for (Collider2D* c : system.changed_)
        if (c->isLive()) QueryAround(system, *c, false, true);
    SweepMoving(system);
    KeepTouchingCandidates();
    KeepUnchangedPairs();
}

void TriggerContacts::SweepMoving(PhysicsSystem& system) {
    std::vector<ConvexPiece*>& sweep = system.sweep_;
    const size_t n = sweep.size();
    for (size_t i = 1; i < n; ++i) {
        ConvexPiece* piece = sweep[i];
        const float left = piece->aabb.lowerBound.x;
        size_t j = i;
        for (; j > 0 && sweep[j - 1]->aabb.lowerBound.x > left; --j) {
            sweep[j] = sweep[j - 1];
            sweep[j]->sweepIndex = static_cast<int32_t>(j);
        }
        sweep[j] = piece;
        piece->sweepIndex = static_cast<int32_t>(j);
    }
    // The pairs a tree query from each changed collider would find, less those whose boxes only
    // meet padded: Touch drops them all the same.
    for (size_t i = 0; i < n; ++i) {
        const ConvexPiece& p = *sweep[i];
        Collider2D* a = p.owner;
        if (!a->isLive()) continue;
        for (size_t j = i + 1; j < n && sweep[j]->aabb.lowerBound.x <= p.aabb.upperBound.x; ++j) {
            const ConvexPiece& q = *sweep[j];
            Collider2D* b = q.owner;
            if (b == a || !(a->changed_ || b->changed_) || !b->isLive()) continue;
            if (!b2TestOverlap(p.aabb, q.aabb) || !MayMeet(*a, *b, system.matrix_)) continue;
            Collider2D* x = a;
            Collider2D* y = b;
            if (x->serial_ > y->serial_) std::swap(x, y);
            candidates_.push_back({x, y, x->serial_, y->serial_, x->epoch_, y->epoch_});
        }
    }
}

void TriggerContacts::KeepTouchingCandidates() {
    // A pair may have been found more than once (from both sides, or through several pieces).
    SortCandidates();
    next_.clear();
    for (size_t i = 0; i < candidates_.size(); ++i) {
        if (i > 0 && candidates_[i].SameColliders(candidates_[i - 1])) continue;
        if (Touch(*candidates_[i].a, *candidates_[i].b)) next_.push_back(candidates_[i]);
    }
}

void TriggerContacts::SortCandidates() {
    const size_t n = candidates_.size();
    if (n < kRadixLeast) {
        std::sort(candidates_.begin(), candidates_.end());
        return;
    }
    // Equal keys are the same pair found twice, alike in every field, so the order is the one
    // std::sort gives.
    uint64_t used = 0;
    for (const Pair& p : candidates_)
        used |= p.sa | p.sb;
    const int bytes = (std::bit_width(used) + 7) / 8;
    sorting_.resize(n);
    Pair* from = candidates_.data();
    Pair* to = sorting_.data();
    // Least significant first: the second serial's bytes, then the first's, each pass stable.
    for (int key = 0; key < 2; ++key)
        for (int byte = 0; byte < bytes; ++byte) {
            const int shift = 8 * byte;
            auto digit = [key, shift](const Pair& p) {
                return static_cast<size_t>(((key == 0 ? p.sb : p.sa) >> shift) & 0xff);
            };
            size_t start[256] = {};
            for (size_t i = 0; i < n; ++i)
                ++start[digit(from[i])];
            if (start[digit(from[0])] == n) continue;  // one digit for all: nothing moves
            size_t sum = 0;
            for (size_t& s : start)
                sum += std::exchange(s, sum);
            for (size_t i = 0; i < n; ++i)
                to[start[digit(from[i])]++] = from[i];
            std::swap(from, to);
        }
    if (from != candidates_.data()) std::copy(from, from + n, candidates_.data());
}

void TriggerContacts::KeepUnchangedPairs() {
    // Both in order and never the same pair: no side of a kept pair changed, every found pair
    // has one that did.
    kept_.clear();
    for (const Pair& p : current_)
        if (!p.a->changed_ && !p.b->changed_ && !Stale(p)) kept_.push_back(p);
    if (kept_.empty()) return;
    candidates_.clear();
    std::merge(next_.begin(), next_.end(), kept_.begin(), kept_.end(),
               std::back_inserter(candidates_));
    next_.swap(candidates_);
}

void TriggerContacts::FindAllPairs(PhysicsSystem& system) {
    MakeRoom(system.live_.size());
    candidates_.clear();
    for (Collider2D* c : system.live_)
        if (c->isTrigger && c->isLive()) QueryAround(system, *c, true, false);
    KeepTouchingCandidates();
}

void TriggerContacts::MakeRoom(size_t colliders) {
    // Two pairs a collider is more than a crowd of walkers makes; the full pass runs when a
    // level is built, so later steps find the room already there.
    const size_t room = std::max<size_t>(kLeastRoom, 2 * colliders);
    for (std::vector<Pair>* list : {&current_, &next_, &candidates_, &kept_, &sorting_})
        if (list->capacity() < room) list->reserve(room);
    if (events_.capacity() < room) events_.reserve(room);
}

void TriggerContacts::Diff() {
    events_.clear();
    // Ended pairs first (also a pair whose collider went off and on since: it ends, then
    // begins again below).
    size_t i = 0, j = 0;
    while (i < current_.size()) {
        if (j < next_.size() && next_[j] < current_[i]) {
            ++j;
            continue;
        }
        const Pair& old = current_[i];
        bool kept = j < next_.size() && next_[j].SameColliders(old) && next_[j].ea == old.ea &&
                    next_[j].eb == old.eb;
        if (!kept) events_.push_back(MakeEvent(old, Kind::Exit));
        ++i;
    }
    i = 0;
    for (Pair& now : next_) {
        while (i < current_.size() && current_[i] < now)
            ++i;
        bool kept = i < current_.size() && current_[i].SameColliders(now) &&
                    current_[i].ea == now.ea && current_[i].eb == now.eb;
        if (kept) now.told = current_[i].told;
        events_.push_back(MakeEvent(now, kept ? Kind::Stay : Kind::Enter));
    }
}

TriggerContacts::Event TriggerContacts::MakeEvent(const Pair& p, Kind kind) {
    return {Handle<Collider2D>(p.a), Handle<Collider2D>(p.b), p.sa, p.sb, p.ea, p.eb, p.told, kind};
}

void TriggerContacts::Deliver(const Event& e) {
    // A side that never heard Enter (switched off before its turn) hears no Exit either.
    if (e.kind != Kind::Exit || (e.told & kToldA)) Send(e.a, e.b, e, kToldA);
    if (e.kind != Kind::Exit || (e.told & kToldB)) Send(e.b, e.a, e, kToldB);
}

void TriggerContacts::MarkTold(const Event& e, uint8_t side) {
    Pair key{nullptr, nullptr, e.sa, e.sb, 0, 0, 0};
    auto it = std::lower_bound(current_.begin(), current_.end(), key);
    if (it != current_.end() && it->SameColliders(key)) it->told |= side;
}

bool TriggerContacts::StillTouching(const Event& e) const {
    const Collider2D* a = e.a.Get();
    const Collider2D* b = e.b.Get();
    return a && b && a->isLive() && b->isLive() && a->epoch_ == e.ea && b->epoch_ == e.eb;
}

void TriggerContacts::Send(const Handle<Collider2D>& self, const Handle<Collider2D>& other,
                           const Event& e, uint8_t side) {
    Collider2D* s = self.Get();
    if (!s || !s->gameObject().activeInHierarchy()) return;
    if (e.kind != Kind::Exit) {
        if (!StillTouching(e)) return;
        MarkTold(e, side);
    }
    GameObject& object = s->gameObject();
    const auto life = object.lifetime();
    // Behaviours added by a callback go to the end of the list and wait for the next message;
    // a removal waits for the end of the frame, so indices stay put during the walk.
    const size_t count = s->Listeners().size();
    for (size_t i = 0; i < count; ++i) {
        // Each call may switch things off: re-check before the next one.
        if (!life->alive || !object.activeInHierarchy() || !self.Get() || !other.Get()) return;
        if (e.kind != Kind::Exit && !StillTouching(e)) return;
        // A callback may have refreshed the list; additions go to its end, so i still names
        // the same behaviour.
        if (i >= s->listeners_.size()) return;
        Behaviour* b = s->listeners_[i];
        if (!b->lifetime()->alive) continue;
        Collider2D& o = *other.Get();
        switch (e.kind) {
            case Kind::Enter:
                b->OnTriggerEnter2D(o);
                break;
            case Kind::Stay:
                b->OnTriggerStay2D(o);
                break;
            case Kind::Exit:
                b->OnTriggerExit2D(o);
                break;
        }
    }
}

bool TriggerContacts::Stale(const Pair& p) {
    return !p.a->isLive() || !p.b->isLive() || p.a->epoch_ != p.ea || p.b->epoch_ != p.eb;
}

void TriggerContacts::EndStalePairs() {
    // Callbacks may switch off more colliders, and an Exit may switch off others still, so
    // look again from the start after each one.
    for (size_t i = 0; i < current_.size();) {
        if (!Stale(current_[i])) {
            ++i;
            continue;
        }
        Event e = MakeEvent(current_[i], Kind::Exit);
        current_.erase(current_.begin() + static_cast<long>(i));
        Deliver(e);
        i = 0;
    }
}

void TriggerContacts::Forget(Collider2D& c) {
    for (size_t i = 0; i < current_.size();) {
        if (current_[i].a != &c && current_[i].b != &c) {
            ++i;
            continue;
        }
        Event e = MakeEvent(current_[i], Kind::Exit);
        current_.erase(current_.begin() + static_cast<long>(i));
        Deliver(e);
        i = 0;
    }
}

}  // namespace engine
