#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Watched.h"

namespace engine {

class Scene;
class Template;

// An object of a scene: a name, a tag, a layer, a transform and components. Created and destroyed
// through World (World::CreateGameObject, World::Instantiate, Destroy).
class GameObject {
public:
    GameObject(World& world, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    bool CompareTag(std::string_view t) const { return tag == t; }
    Watched<int> layer = 0;  // 0..31, see Layers; changes are counted for the physics

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activation runs Awake (first time) and OnEnable now; deactivation runs OnDisable and stops
    // the routines of every behaviour below.
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene* scene() const { return scene_; }
    const Template* sourceTemplate() const { return template_; }
    const std::shared_ptr<Lifetime>& lifetime() const { return life_; }
    // Destroy was called; the object goes at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // The first component that is a T. Answers (none included) are remembered until the
    // component list changes, so the UI's and the contacts' lookups of every frame cost no casts.
    template <class T>
    T* GetComponent() const {
        const void* key = &kTypeKey<T>;
        for (const Lookup& seen : lookups_)
            if (seen.type == key) return static_cast<T*>(seen.found);
        T* found = nullptr;
        for (auto& c : components_)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        Remember(key, found);
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // Self first, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }
    // Self first, then depth-first through the children; only active objects unless
    // includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* found = GetComponent<T>()) return found;
        for (Transform* child : transform_.children())
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive))
                return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_) GetComponents(out);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls the method registered under `name` on every behaviour of this object.
    void SendMessage(std::string_view name);

private:
    friend class World;
    friend class Transform;
    friend class Behaviour;

    void Attach(std::unique_ptr<Component> component);
    // Called whenever components_ changes.
    void ForgetLookups() {
        for (Lookup& seen : lookups_)
            seen = {};
    }
    void Remember(const void* type, void* found) const {
        lookups_[nextLookup_] = {type, found};
        nextLookup_ = (nextLookup_ + 1) % kLookups;
    }

    template <class T>
    static constexpr char kTypeKey = 0;  // its address names T
    struct Lookup {
        const void* type = nullptr;
        void* found = nullptr;
    };
    static constexpr int kLookups = 4;
    void OnParentChanged();
    int RootIndex() const;
    void MoveRoot(bool toEnd);
    void RefreshActive();
    void ApplyActive(bool active);

    World& world_;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable Lookup lookups_[kLookups];  // the last GetComponent answers, newest replacing oldest
    mutable uint8_t nextLookup_ = 0;
    std::shared_ptr<Lifetime> life_ = std::make_shared<Lifetime>();
    Scene* scene_ = nullptr;
    const Template* template_ = nullptr;
    size_t slot_ = 0;  // index in the world's object table
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // a template is still building it: nothing wakes yet
    bool destroyPending_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
