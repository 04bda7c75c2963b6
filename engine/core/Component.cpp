/*
 * Gives behaviours their enable and disable callbacks, coroutines, delayed calls and named
 * messages. The world is reached through the game object, so a component must be attached before
 * using anything that needs it. Delayed calls are small coroutines that the world runs, and those
 * made by name end in the behaviour's message table.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return gameObject_->transform();
}
World& Component::world() const {
    return gameObject_->world();
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    asleep_ = false;
    // Without an active object only the flags change; no callback runs here.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled) world().Relist(*this);
    if (!awoken_ || vetoed_) return;
    if (enabled && !onEnableCalled_) {
        // Set before the callback, so a SetEnabled(false) made inside OnEnable finds it set and
        // calls the matching OnDisable.
        onEnableCalled_ = true;
        OnEnable();
        world().QueueStart(*this);
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

RoutineId Behaviour::StartCoroutine(Routine routine) {
    return world().StartRoutine(*this, std::move(routine), {});
}

void Behaviour::StopCoroutine(RoutineId id) {
    world().StopRoutine(id);
}

void Behaviour::StopAllCoroutines() {
    // With nothing running this returns before world(), which needs a game object.
    if (runningRoutines_ > 0) world().StopRoutines(*this);
}

namespace {
Routine DelayedCall(std::function<void()> action, float delay) {
    co_await WaitForSeconds(delay);
    // Calling an empty std::function would throw, so an empty action just lets the delay pass.
    if (action) action();
}
// The name is taken by value because the coroutine outlives the call that made it. self is a plain
// pointer and must still be alive when the delay ends.
Routine DelayedMessage(Behaviour* self, std::string name, float delay) {
    co_await WaitForSeconds(delay);
    self->ReceiveMessage(name);
}
}  // namespace

RoutineId Behaviour::Invoke(std::function<void()> action, float delay) {
    return world().StartRoutine(*this, DelayedCall(std::move(action), delay), {});
}

RoutineId Behaviour::Invoke(std::string_view method, float delay) {
    std::string name(method);
    // The name goes along twice: as the message to deliver and as the routine's label, which
    // CancelInvoke and IsInvoking pass to the world.
    return world().StartRoutine(*this, DelayedMessage(this, name, delay), name);
}

void Behaviour::CancelInvoke(std::string_view method) {
    // Coroutines and callback invokes are started with an empty label, so an empty name is turned
    // away here.
    if (runningRoutines_ > 0 && !method.empty()) world().StopRoutines(*this, method);
}

bool Behaviour::IsInvoking(std::string_view method) const {
    return runningRoutines_ > 0 && world().HasRoutine(*this, method);
}

// Registering a name again replaces its method, so each name occurs once and lookup can stop at
// the first match.
void Behaviour::RegisterMessage(std::string name, std::function<void()> method) {
    for (auto& m : messages_)
        if (m.name == name) {
            m.method = std::move(method);
            return;
        }
    messages_.push_back({std::move(name), std::move(method)});
}

bool Behaviour::ReceiveMessage(std::string_view name) {
    for (auto& m : messages_)
        if (m.name == name) {
            if (m.method) m.method();
            // True means the name is registered, even if its method is empty and nothing ran.
            return true;
        }
    return false;
}

}  // namespace engine
