/*
 * Runs the part of an object's life that depends on its components, its parent and its scene.
 * Attaching a component, switching the object on or off and changing its parent all settle one
 * shared state, activeInHierarchy_, and the callbacks follow from it. RefreshActive computes that
 * state, and ApplyActive carries a change through the components first and then the children.
 * Callbacks may call back into these methods, so flags are set before each call and checked again
 * after it.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
    // The body runs before the members are destroyed, so handles already read null while the
    // component destructors run.
    life_->alive = false;
    for (auto& c : components_)
        c->life_->alive = false;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    // A remembered "none" may be wrong once this component is in the list.
    ForgetLookups();
    auto* b = c->AsBehaviour();
    if (b) world_.RegisterBehaviour(*b);
    if (!activeInHierarchy_) return;
    // On an active object a new component wakes at once, as the engine's AddComponent does.
    if (b && !b->BeforeAwake()) {
        b->vetoed_ = true;
        return;
    }
    // Set before the call, so an activation started from within Awake does not run Awake twice.
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled the behaviour, deactivated the object, or switched it off and on
    // again, in which case OnEnable has already run.
    if (b && b->enabled_ && activeInHierarchy_ && !b->onEnableCalled_) {
        b->onEnableCalled_ = true;
        b->OnEnable();
        world_.QueueStart(*b);
    }
}

void GameObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_.parent();
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive && !constructing_;
    // Children can only differ from us through their own activeSelf, so an unchanged state
    // leaves the whole subtree as it is.
    if (now != activeInHierarchy_) ApplyActive(now);
}

void GameObject::ApplyActive(bool active) {
    activeInHierarchy_ = active;
    if (active) {
        // Indexed, with the size read on each pass, because a callback may add components and
        // reallocate the vector. One added here was already woken by Attach, and its flags keep it
        // from waking twice.
        for (size_t i = 0; i < components_.size(); ++i) {
            // A callback that deactivated us has already walked the rest of the tree.
            if (!activeInHierarchy_) return;
            Component* c = components_[i].get();
            auto* b = c->AsBehaviour();
            if (b) {
                b->asleep_ = false;
                world_.Relist(*b);
            }
            if (b && b->vetoed_) continue;
            if (!c->awoken_) {
                if (b && !b->BeforeAwake()) {
                    b->vetoed_ = true;
                    continue;
                }
                c->awoken_ = true;
                c->Awake();
            }
            if (b && b->enabled_ && !b->onEnableCalled_ && activeInHierarchy_) {
                b->onEnableCalled_ = true;
                b->OnEnable();
                world_.QueueStart(*b);
            }
        }
        if (!activeInHierarchy_) return;
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            auto* b = components_[i]->AsBehaviour();
            if (!b) continue;
            b->asleep_ = false;
            // Depends on the routine count alone, so a disabled behaviour's routines stop too.
            if (b->runningRoutines_ > 0) world_.StopRoutines(*b);
            // OnDisable runs just for a behaviour whose OnEnable ran, which keeps the two paired.
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
        }
    }
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->gameObject().RefreshActive();
}

void GameObject::OnParentChanged() {
    Transform* parent = transform_.parent();
    Scene* newScene = parent ? parent->gameObject().scene_ : scene_;
    // The scene's root list holds parentless objects: gaining a parent takes this one out, losing
    // it appends it once.
    if (scene_) {
        auto& roots = scene_->roots_;
        auto it = std::find(roots.begin(), roots.end(), this);
        if (parent && it != roots.end()) roots.erase(it);
        if (!parent && it == roots.end()) roots.push_back(this);
    }
    if (newScene != scene_) {
        // The whole subtree follows its root into the other scene.
        std::vector<GameObject*> stack{this};
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            o->scene_ = newScene;
            for (Transform* c : o->transform_.children_)
                stack.push_back(&c->gameObject());
        }
    }
    RefreshActive();
}

int GameObject::RootIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    // An object that is not among the roots gets the list's size.
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void GameObject::MoveRoot(bool toEnd) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    // Taken out first so it is never listed twice: with roots A, B, C, moving C to the front gives
    // C, A, B.
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    if (toEnd)
        roots.push_back(this);
    else
        roots.insert(roots.begin(), this);
}

void GameObject::SendMessage(std::string_view name) {
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* b = components_[i]->AsBehaviour()) b->ReceiveMessage(name);
}

}  // namespace engine
