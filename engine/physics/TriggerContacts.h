#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

class Collider2D;
class LayerCollisionMatrix;
class PhysicsSystem;

// Trigger contacts between fixed steps: which pairs touch, and the Enter / Stay / Exit messages
// to the behaviours of both objects. A pair needs at least one trigger, layers the matrix lets
// meet, and two different Rigidbody2D groups (a collider without a marker is its own group).
//
// Messages go to every behaviour of each side's object (enabled or not; colliders themselves
// do not listen) while that object is active, with the other side's collider. Order per step:
// the Exits of pairs that ended, then Enter or Stay, each by the creation order of the two
// colliders. A collider that is disabled, deactivated or switched off leaves its pairs at the
// next step (or, inside a step's callbacks, right after them) with an Exit to each side whose
// object is still active; one that is destroyed leaves them at once, so no message ever names
// a freed collider. Off and on again between steps still counts as leaving: Exit, then Enter. A
// side that never heard Enter (switched off before its turn in the walk) hears no Exit either.
// Destruction includes a scene unload: objects of the scene not yet destroyed still hear Exits.
//
// Cost: a step looks for pairs only around the colliders that moved, changed shape or group, or
// switched on since the last one; two colliders that did none of that touch as they did, so
// what sleeps or stands still costs nothing however long the level. After a change to what
// decides which colliders may meet (a layer, a trigger flag, a body switched off, the layer
// matrix) every trigger looks again, once.
class TriggerContacts {
public:
    void Step(PhysicsSystem& system);
    // The collider is being destroyed: its pairs end now.
    void Forget(Collider2D& c);
    size_t count() const { return current_.size(); }

private:
    enum class Kind { Enter, Stay, Exit };
    struct Pair {
        Collider2D* a;
        Collider2D* b;
        uint64_t sa, sb;   // serials, a's lower
        uint32_t ea, eb;   // activation epochs when the pair began
        uint8_t told = 0;  // kToldA / kToldB: that side has heard Enter, so it hears Exit
        bool operator<(const Pair& o) const { return sa != o.sa ? sa < o.sa : sb < o.sb; }
        bool SameColliders(const Pair& o) const { return sa == o.sa && sb == o.sb; }
    };
    struct Event {
        Handle<Collider2D> a, b;
        uint64_t sa, sb;
        uint32_t ea, eb;
        uint8_t told;
        Kind kind;
    };
    static constexpr uint8_t kToldA = 1, kToldB = 2;

    struct Query;
    static bool MayMeet(const Collider2D& a, const Collider2D& b,
                        const LayerCollisionMatrix& matrix);
    static bool Touch(const Collider2D& a, const Collider2D& b);
    void FindPairs(PhysicsSystem& system);
    void FindAllPairs(PhysicsSystem& system);
    // Capacity for the pairs of `colliders` live colliders, so steps need not allocate.
    void MakeRoom(size_t colliders);
    static constexpr size_t kLeastRoom = 64;
    void FindChangedPairs(PhysicsSystem& system);
    // Adds to the candidates every pair `c` may be in, by the trees; with `sweptToo`, pairs of
    // two moving pieces are left to SweepMoving.
    void QueryAround(PhysicsSystem& system, Collider2D& c, bool fromTriggersOnly, bool sweptToo);
    // Adds the pairs of two moving pieces whose boxes meet, one of them changed: the moving
    // pieces sorted by their left edges (nearly in order from the last step, so an insertion
    // sort), then each against those that start before it ends. A crowd of walkers costs in
    // step with its size, where a tree query around each would grow with the crowd's depth.
    void SweepMoving(PhysicsSystem& system);
    // Sorted, without repeats, only those that really touch: the candidates into next_.
    void KeepTouchingCandidates();
    // The candidates in pair order. A radix sort on the serials: as many passes for a thousand
    // walkers as for five hundred, so the pass grows in step with what moved.
    void SortCandidates();
    static constexpr size_t kRadixLeast = 64;  // fewer go through std::sort
    // Adds to next_ the current pairs whose colliders did not change.
    void KeepUnchangedPairs();
    void Diff();
    void Deliver(const Event& e);
    void Send(const Handle<Collider2D>& self, const Handle<Collider2D>& other, const Event& e,
              uint8_t side);
    void MarkTold(const Event& e, uint8_t side);
    bool StillTouching(const Event& e) const;
    void EndStalePairs();
    static bool Stale(const Pair& p);
    static Event MakeEvent(const Pair& p, Kind kind);

    std::vector<Pair> current_, next_;
    std::vector<Event> events_;
    std::vector<Pair> candidates_;
    std::vector<Pair> kept_;     // pairs of colliders that did not change since the last step
    std::vector<Pair> sorting_;  // the radix sort's other buffer
    uint64_t rulesSeen_ = 0;     // the Watched tally at the last step
    bool primed_ = false;        // a step found every pair once
};

}  // namespace engine
