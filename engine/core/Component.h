#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class World;
class Collider2D;
class Behaviour;

// Something attached to a GameObject. The engine calls the lifecycle hooks at the moments the
// frame loop defines; plain components have no enabled switch (see Behaviour).
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

    template <class T>
    T* GetComponent() const;

    // This component as a Behaviour, or null: what dynamic_cast<Behaviour*> answers, without
    // walking the type tree (the engine asks at every attach and activation).
    Behaviour* AsBehaviour();

protected:
    // Called once, when the object is first active (before the creating call returns).
    virtual void Awake() {}
    // Called when the component is destroyed (object destroyed or scene unloaded).
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* gameObject_ = nullptr;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    bool awoken_ = false;
    bool isBehaviour_ = false;
};

using RoutineId = uint64_t;

// A component with an enabled switch and the per-frame callbacks. Update, FixedUpdate and
// LateUpdate run only while the behaviour is enabled, its object active, and after Start.
class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an active object.
    bool isActiveAndEnabled() const;
    // Off the FixedUpdate, Update and LateUpdate passes until woken (World::Sleep).
    bool asleep() const { return asleep_; }

    // Runs the routine up to its first wait now, then after Update on later frames. The routine
    // ends when it returns, when stopped, or when this object is deactivated or destroyed;
    // disabling the behaviour does not stop it.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Calls `action` after `delay` seconds of game time (a routine; cancelled like one).
    RoutineId Invoke(std::function<void()> action, float delay);
    // The same for a method registered with RegisterMessage.
    RoutineId Invoke(std::string_view method, float delay);
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Names a method so animation events, delayed calls and SendMessage can reach it.
    void RegisterMessage(std::string name, std::function<void()> method);
    bool ReceiveMessage(std::string_view name);  // false when no method has that name

    // Trigger contacts reach a behaviour whether or not it is enabled.
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    // A tap on this object's collider (world taps), like a mouse press on it.
    virtual void OnMouseDown() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // Overriding these costs a call per frame; an object that does not override one is taken off
    // that pass after its first call, so do not call the base versions from an override.
    virtual void FixedUpdate() { skip_ |= kSkipFixed; }
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLate; }
    // Return false to veto this component's Awake and OnEnable (a duplicate singleton does).
    virtual bool BeforeAwake() { return true; }
    // Woken by World::Wake after `sleptFor` seconds of game time asleep, before its next pass.
    virtual void OnWake(double sleptFor) {}

private:
    friend class World;
    friend class GameObject;
    static constexpr uint8_t kSkipFixed = 1, kSkipUpdate = 2, kSkipLate = 4;

    bool enabled_ = true;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;
    bool vetoed_ = false;
    uint8_t skip_ = 0;
    uint8_t listed_ = 0;   // the passes it is in, by the same bits as skip_
    bool asleep_ = false;  // off the passes until woken (World::Sleep)
    double sleptAt_ = 0;   // game time it fell asleep
    uint64_t order_ = 0;   // creation order, the order of every pass
    size_t registryIndex_ = 0;
    int runningRoutines_ = 0;
    struct Message {
        std::string name;
        std::function<void()> method;
    };
    std::vector<Message> messages_;
};

inline Behaviour* Component::AsBehaviour() {
    return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr;
}

}  // namespace engine
