/*
 * Runs the frame loop and owns the game objects, scenes, routines and systems it drives. Creation
 * places an object in a slot and registers its behaviours in lists sorted by creation order; the
 * passes walk those lists by index, since a hook may add or remove behaviours at any step. Removal
 * therefore leaves nulls behind, and Compact closes the gaps at the end of the frame, when no walk
 * is under way. Destruction requests and starts are queued as handles and drained by swapping with
 * a batch vector, so a hook can queue more while its own batch is being worked through.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
// Lets an accumulator that rounding left a hair under a full step still count as one; Frame then
// clamps the tiny negative remainder to zero.
constexpr double kStepEpsilon = 1e-7;
}  // namespace

World::World() {
    activeOwned_ = std::make_unique<Scene>("Untitled");
    active_ = activeOwned_.get();
    previous_ = gCurrent;
    gCurrent = this;
    pendingStart_.reserve(64);
    startBatch_.reserve(64);
    runningStack_.reserve(8);
}

// Scenes go first, while the systems still exist for OnDisable and OnDestroy hooks to use. The
// flush then takes what those hooks queued, and routines still holding a handle are freed before
// the systems.
World::~World() {
    UnloadScene(*active_);
    UnloadScene(persistent_);
    FlushDestroyed();
    for (auto& slot : routines_)
        if (slot.handle) routine_detail::DestroyTree(slot.handle);
    routines_.clear();
    systems_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

World& World::Current() {
    if (!gCurrent) {
        Log::Error("No engine world exists; creating one");
        // The constructor sets gCurrent, so the return below finds this world, and later calls
        // skip the branch while it stays current.
        static World fallback;
    }
    return *gCurrent;
}

World* World::CurrentOrNull() {
    return gCurrent;
}

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* object = owned.get();
    // The slot freed last is reused first: after slots 3 and then 7 are freed, the next object
    // gets 7. The order of objects_ is therefore not creation order, which matters to searches
    // that walk it.
    if (!freeSlots_.empty()) {
        object->slot_ = freeSlots_.back();
        freeSlots_.pop_back();
        objects_[object->slot_] = std::move(owned);
    } else {
        object->slot_ = objects_.size();
        objects_.push_back(std::move(owned));
    }
    ++objectCount_;
    if (parent) {
        GameObject& p = parent->gameObject();
        object->scene_ = p.scene_;
        object->transform_.parent_ = parent;
        parent->children_.push_back(&object->transform_);
        object->activeInHierarchy_ = p.activeInHierarchy_;
    } else {
        object->scene_ = active_;
        active_->roots_.push_back(object);
        object->activeInHierarchy_ = true;
    }
    return object;
}

// The object is built inactive and switched on by RefreshActive at the very end, so Awake and
// OnEnable see the finished tree at its final place.
GameObject* World::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    GameObject* root = CreateGameObject(t.name());
    root->constructing_ = true;
    root->activeInHierarchy_ = false;
    ++building_;
    t.Build(*root);
    --building_;
    root->template_ = &t;
    // The parent must be set before the position and rotation, because those are world values that
    // get converted against it. Scale is not touched here, so the template's stays relative to the
    // parent.
    if (parent) root->transform_.SetParent(parent, false);
    root->transform_.SetPosition(position);
    root->transform_.SetRotation(rotation);
    root->constructing_ = false;
    root->RefreshActive();
    return root;
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyPending_ || !object->life_->alive) return;
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

// There is no pending flag here as there is for objects, so a component may be queued twice; the
// flush skips handles that no longer resolve.
void World::Destroy(Component* component) {
    if (!component || !component->life_->alive) return;
    componentDestroyQueue_.emplace_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform_.parent()) {
        Log::Warning("DontDestroyOnLoad works on root objects only: " + object->name());
        return;
    }
    if (object->scene_ == &persistent_) return;
    auto& roots = object->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
    persistent_.roots_.push_back(object);
    // The whole tree is relabelled, not just the root: new children copy scene_ from their parent,
    // and DestroyTree uses it to find the root list to erase from.
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->scene_ = &persistent_;
        for (Transform* c : o->transform_.children_)
            stack.push_back(&c->gameObject());
    }
}

void World::DestroyImmediate(GameObject* object) {
    if (!object || !object->life_->alive) return;
    // OnDisable for the whole tree first, as a deactivation would, then OnDestroy.
    object->destroyPending_ = true;
    object->constructing_ = true;
    object->RefreshActive();
    DestroyTree(*object);
}

// Children go before their parent. Each child detaches itself from children_, which is what ends
// the loop. Components then go from last to first.
void World::DestroyTree(GameObject& object) {
    while (!object.transform_.children_.empty())
        DestroyTree(object.transform_.children_.back()->gameObject());
    for (size_t i = object.components_.size(); i-- > 0;) {
        Component* c = object.components_[i].get();
        if (auto* b = c->AsBehaviour()) {
            if (b->runningRoutines_ > 0) StopRoutines(*b);
            // Must come before OnDestroy: once out of the registry, Relist refuses the behaviour
            // even if the hook enables it.
            Unlist(*b);
        }
        // OnDestroy is paired with Awake, so a component that was never awoken gets neither.
        if (c->awoken_) c->OnDestroy();
        c->life_->alive = false;
    }
    object.life_->alive = false;
    if (object.transform_.parent_) {
        object.transform_.DetachFromParent();
    } else if (object.scene_) {
        // Scenes unload newest first, so the root is found at once from the back.
        auto& roots = object.scene_->roots_;
        // A reverse iterator's base() points one past its element, hence the std::next. With roots
        // A, B, C and B going, it.base() is C and std::next(it).base() is B.
        auto it = std::find(roots.rbegin(), roots.rend(), &object);
        if (it != roots.rend()) roots.erase(std::next(it).base());
    }
    // Copied first because the reset frees the object; the reference must not be used after it.
    size_t slot = object.slot_;
    objects_[slot].reset();
    freeSlots_.push_back(slot);
    --objectCount_;
}

// Repeats until both queues are empty, since OnDisable and OnDestroy may queue more. Objects go
// before components, so a component whose owner was just destroyed is found dead and skipped.
void World::FlushDestroyed() {
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        destroyBatch_.swap(destroyQueue_);
        for (auto& handle : destroyBatch_)
            if (GameObject* object = handle.Get()) DestroyImmediate(object);
        destroyBatch_.clear();

        componentBatch_.swap(componentDestroyQueue_);
        for (auto& handle : componentBatch_) {
            Component* c = handle.Get();
            if (!c) continue;
            GameObject& owner = c->gameObject();
            if (auto* b = c->AsBehaviour()) {
                if (b->runningRoutines_ > 0) StopRoutines(*b);
                // OnDisable runs only if OnEnable did. The flag is cleared first, so code called
                // from the hook already sees the pair as closed.
                if (b->onEnableCalled_) {
                    b->onEnableCalled_ = false;
                    b->OnDisable();
                }
                Unlist(*b);
            }
            if (c->awoken_) c->OnDestroy();
            c->life_->alive = false;
            auto& list = owner.components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            owner.ForgetLookups();
        }
        componentBatch_.clear();
    }
}

// Order numbers only grow, so appending keeps each pass list sorted, as the binary search in
// FindEntry requires.
void World::RegisterBehaviour(Behaviour& b) {
    b.order_ = nextOrder_++;
    b.registryIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
    for (auto& list : passes_)
        list.push_back({b.order_, &b});
    // Starts on all three passes; RunPass drops it from those it has no use for. The skip flags
    // double as pass bits, tested elsewhere as 1 << pass.
    b.listed_ = Behaviour::kSkipFixed | Behaviour::kSkipUpdate | Behaviour::kSkipLate;
}

// Emptied entries keep their order number, so the search works across gaps. The result may be the
// end or a later behaviour's entry, so callers check it.
std::vector<World::PassEntry>::iterator World::FindEntry(std::vector<PassEntry>& list,
                                                         uint64_t order) {
    return std::lower_bound(list.begin(), list.end(), order,
                            [](const PassEntry& e, uint64_t o) { return e.order < o; });
}

// Entries are nulled, not erased, so indices held by a running walk stay valid. A second call
// finds nothing of its own and changes nothing.
void World::Unlist(Behaviour& b) {
    if (b.registryIndex_ < behaviours_.size() && behaviours_[b.registryIndex_] == &b) {
        behaviours_[b.registryIndex_] = nullptr;
        behavioursHaveGaps_ = true;
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        if (!(b.listed_ & (1 << pass))) continue;
        auto it = FindEntry(passes_[pass], b.order_);
        if (it != passes_[pass].end() && it->behaviour == &b) {
            it->behaviour = nullptr;
            behavioursHaveGaps_ = true;
        }
    }
    b.listed_ = 0;
}

void World::Relist(Behaviour& b) {
    if (!b.enabled_ || b.asleep_ || !b.gameObject_->activeInHierarchy_) return;
    // One being destroyed (its OnDisable or OnDestroy may enable it) stays off.
    if (b.registryIndex_ >= behaviours_.size() || behaviours_[b.registryIndex_] != &b) return;
    for (int pass = 0; pass < kPasses; ++pass) {
        const auto bit = static_cast<uint8_t>(1 << pass);
        // Passes it is already on, or has no method for, are left alone: with listed_ 001 and
        // skip_ 100, only the middle pass, Update, takes it back.
        if ((b.listed_ | b.skip_) & bit) continue;
        b.listed_ |= bit;
        auto& list = passes_[pass];
        auto it = FindEntry(list, b.order_);
        if (it != list.end() && it->order == b.order_) {
            it->behaviour = &b;
            continue;
        }
        // Taken as an index because the insert may reallocate and invalidate the iterator.
        const auto at = static_cast<size_t>(it - list.begin());
        list.insert(it, {b.order_, &b});
        // Only the list being walked needs its positions moved. With passAt_ 5 and passEnd_ 10, an
        // insert at 3 gives 6 and 11, so the current behaviour is not called twice; an insert at 8
        // gives 5 and 11, so the new entry is reached.
        if (pass != runningPass_) continue;
        // Before the walk's place it waits for the next frame; after it, it runs in this pass,
        // as it would have had it never left (it is older than anything made during the pass).
        if (at <= passAt_) ++passAt_;
        if (at <= passEnd_) ++passEnd_;
    }
}

// Only marks it; each pass drops it on its next visit. A repeated call keeps the first sleep time.
void World::Sleep(Behaviour& b) {
    if (!b.life_->alive || b.asleep_) return;
    b.asleep_ = true;
    b.sleptAt_ = Time::time;
}

void World::Wake(Behaviour& b) {
    if (!b.asleep_) return;
    b.asleep_ = false;
    // asleep_ must be cleared by now, or Relist would refuse it. OnWake comes last and may put it
    // back to sleep. It receives the game time slept: asleep at 12.0 and woken at 15.5 gives 3.5.
    Relist(b);
    b.OnWake(Time::time - b.sleptAt_);
}

// May queue the same behaviour more than once; RunStarts checks started_ again.
void World::QueueStart(Behaviour& b) {
    if (!b.started_) pendingStart_.emplace_back(&b);
}

size_t World::behaviourCount() const {
    return std::count_if(behaviours_.begin(), behaviours_.end(),
                         [](const Behaviour* b) { return b != nullptr; });
}

void World::RunStarts() {
    if (pendingStart_.empty()) return;
    // Behaviours queued by a Start land in the other vector and wait for the next frame.
    startBatch_.swap(pendingStart_);
    // Restores creation order, which activation order need not follow. Dead handles sort as 0,
    // ahead of real orders, which begin at 1.
    std::sort(startBatch_.begin(), startBatch_.end(), [](const auto& a, const auto& b) {
        const Behaviour* x = a.Get();
        const Behaviour* y = b.Get();
        return (x ? x->order_ : 0) < (y ? y->order_ : 0);
    });
    for (auto& handle : startBatch_) {
        Behaviour* b = handle.Get();
        // One that is inactive now is dropped from the queue, not kept, so it needs another
        // QueueStart to get its Start.
        if (!b || b->started_ || !b->isActiveAndEnabled()) continue;
        b->started_ = true;
        b->Start();
    }
    startBatch_.clear();
}

template <class Fn>
void World::RunPass(int pass, Fn&& call) {
    // Behaviours created during the pass are past its end and wait for the next frame.
    const auto bit = static_cast<uint8_t>(1 << pass);
    // Walked by index through passAt_ and passEnd_, which Relist adjusts when a hook inserts into
    // this same list.
    auto& list = passes_[pass];
    runningPass_ = pass;
    passEnd_ = list.size();
    for (passAt_ = 0; passAt_ < passEnd_; ++passAt_) {
        Behaviour* b = list[passAt_].behaviour;
        if (!b) continue;
        if ((b->skip_ & bit) || !b->enabled_ || b->asleep_ || !b->gameObject_->activeInHierarchy_) {
            // It leaves the pass, for good when it has no such method, so a level of scenery,
            // a pool of spare objects and whatever sleeps cost the pass nothing however many.
            list[passAt_].behaviour = nullptr;
            b->listed_ &= static_cast<uint8_t>(~bit);
            behavioursHaveGaps_ = true;
            continue;
        }
        // Stays listed, unlike the cases above, because it is only waiting for RunStarts.
        if (!b->started_) continue;
        call(*b);
    }
    runningPass_ = -1;
}

// Runs the routine up to its first yield before returning. The id comes back even if it has
// already finished, and then matches no live slot; 0 means it was not started.
RoutineId World::StartRoutine(Behaviour& owner, Routine routine, std::string tag) {
    if (!routine.Valid()) return 0;
    if (!owner.gameObject_ || !owner.gameObject_->activeInHierarchy_ || !owner.life_->alive) {
        Log::Warning("A routine cannot start on an inactive object: " +
                     (owner.gameObject_ ? owner.gameObject_->name() : std::string("?")));
        return 0;
    }
    RoutineId id = nextRoutineId_++;
    size_t index = routines_.size();
    routines_.push_back({id, &owner, routine.Release(), std::move(tag), false});
    ++owner.runningRoutines_;
    runningStack_.push_back(id);
    bool alive = routine_detail::Begin(routines_[index].handle);
    runningStack_.pop_back();
    // Looked up again by index, since the routine may have started others and made the vector
    // reallocate.
    RoutineSlot& slot = routines_[index];
    if (!alive || slot.stopRequested) ReleaseRoutine(slot);
    return id;
}

// Empties the slot but leaves it in place until Compact, so indices held by callers further up
// stay valid.
void World::ReleaseRoutine(RoutineSlot& slot) {
    if (!slot.handle) return;
    routine_detail::DestroyTree(slot.handle);
    slot.handle = {};
    if (slot.owner) --slot.owner->runningRoutines_;
    slot.owner = nullptr;
    routinesHaveGaps_ = true;
}

void World::StopRoutine(RoutineId id) {
    if (id == 0) return;
    for (auto& slot : routines_) {
        // Routines nest: if A starts B, the stack holds both, and B stopping A only flags it. A is
        // released once its own step returns.
        if (slot.id != id || !slot.handle) continue;
        // A routine cannot be freed while it is on the call stack; it ends when it yields.
        if (std::find(runningStack_.begin(), runningStack_.end(), id) != runningStack_.end())
            slot.stopRequested = true;
        else
            ReleaseRoutine(slot);
        return;
    }
}

// An empty tag stops all of the owner's routines.
void World::StopRoutines(Behaviour& owner, std::string_view tag) {
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineSlot& slot = routines_[i];
        if (slot.owner != &owner || !slot.handle) continue;
        if (!tag.empty() && slot.tag != tag) continue;
        if (std::find(runningStack_.begin(), runningStack_.end(), slot.id) != runningStack_.end())
            slot.stopRequested = true;
        else
            ReleaseRoutine(slot);
    }
}

// A routine asked to stop counts as gone, even while it is still on the call stack.
bool World::HasRoutine(const Behaviour& owner, std::string_view tag) const {
    for (const auto& slot : routines_)
        if (slot.owner == &owner && slot.handle && !slot.stopRequested &&
            (tag.empty() || slot.tag == tag))
            return true;
    return false;
}

void World::RunRoutines() {
    // Routines started during this walk lie past the count. They already ran their first stretch
    // in StartRoutine and are next stepped in the following frame.
    size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        if (!routines_[i].handle || routines_[i].stopRequested) continue;
        RoutineId id = routines_[i].id;
        Routine::Handle handle = routines_[i].handle;
        runningStack_.push_back(id);
        bool alive = routine_detail::Step(handle);
        runningStack_.pop_back();
        RoutineSlot& slot = routines_[i];  // the vector may have grown meanwhile
        if (!alive || slot.stopRequested) ReleaseRoutine(slot);
    }
}

void World::Compact() {
    if (behavioursHaveGaps_) {
        std::erase(behaviours_, nullptr);
        // Unlist and Relist recognise a behaviour by this index, so it must be renumbered whenever
        // the registry closes up.
        for (size_t i = 0; i < behaviours_.size(); ++i)
            behaviours_[i]->registryIndex_ = i;
        for (auto& list : passes_)
            std::erase_if(list, [](const PassEntry& e) { return !e.behaviour; });
        behavioursHaveGaps_ = false;
    }
    if (routinesHaveGaps_) {
        for (auto& slot : routines_)
            if (slot.handle && slot.stopRequested) ReleaseRoutine(slot);
        std::erase_if(routines_, [](const RoutineSlot& s) { return !s.handle; });
        routinesHaveGaps_ = false;
    }
}

void World::Frame(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    ++Time::frameCount;
    Time::unscaledDeltaTime = realDelta;
    Time::unscaledTime += realDelta;
    Time::realtimeSinceStartup += realDelta;
    // The cap applies before the scale: with a maximum of 0.1 and a scale of 2, a 0.5 second hitch
    // gives 0.2 seconds of game time. A negative scale counts as 0. Unscaled time above takes the
    // full delta.
    float gameDelta = std::min(realDelta, Time::maximumDeltaTime) * std::max(Time::timeScale, 0.0f);
    Time::deltaTime = gameDelta;
    Time::time += gameDelta;

    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may create a system
        systems_[i].second->OnFrameStart();
    // Comes before the passes because RunPass passes over behaviours that have not started.
    RunStarts();
    scenes_.MarkActiveStarted();

    fixedAccumulator_ += gameDelta;
    // The fixed steps overwrite Time::time and Time::deltaTime with their own clock; both are put
    // back before Update.
    const double frameTime = Time::time;
    // With a step of 0.02, a remainder of 0.015 and a delta of 0.03, the total of 0.045 runs two
    // steps and carries 0.005 over. A step of zero or less would never use up the accumulator, so
    // it skips the loop.
    while (Time::fixedDeltaTime > 0 && fixedAccumulator_ + kStepEpsilon >= Time::fixedDeltaTime) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedTimeStep = true;
        Time::deltaTime = Time::fixedDeltaTime;
        Time::time = Time::fixedTime;
        RunPass(kFixedPass, [](Behaviour& b) { b.FixedUpdate(); });
        for (size_t i = 0; i < systems_.size(); ++i)  // a hook may create a system
            systems_[i].second->OnFixedStep();
        Time::inFixedTimeStep = false;
    }
    if (fixedAccumulator_ < 0) fixedAccumulator_ = 0;
    Time::deltaTime = gameDelta;
    Time::time = frameTime;

    RunPass(kUpdatePass, [](Behaviour& b) { b.Update(); });
    RunRoutines();
    RunPass(kLatePass, [](Behaviour& b) { b.LateUpdate(); });
    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may create a system
        systems_[i].second->OnFrameEnd();

    FlushDestroyed();
    for (size_t i = 0; i < systems_.size(); ++i)  // a hook may create a system
        systems_[i].second->OnObjectsDestroyed();
    scenes_.ProcessPending();
    // Last, because destruction and scene switches leave gaps too.
    Compact();
}

void World::ApplicationPause(bool paused) {
    // Behaviours created by a hook lie past the count and are not told; ones destroyed by a hook
    // have become null.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled())
            b->OnApplicationPause(paused);
}

void World::ApplicationQuit() {
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[i]; b && b->isActiveAndEnabled()) b->OnApplicationQuit();
}

// Ends because destroying a root removes it from roots_. Roots that hooks add to this scene
// meanwhile are destroyed as well.
void World::UnloadScene(Scene& scene) {
    // Newest first, so objects made later (which may point at earlier ones) go before them.
    while (!scene.roots_.empty())
        DestroyImmediate(scene.roots_.back());
}

}  // namespace engine
