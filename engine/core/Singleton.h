#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// One instance per scene, found on first use and forgotten when its scene unloads.
template <class T>
class Singleton : public Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance_.Get()) return cached;
        instance_ = World::Current().FindObjectOfType<T>(true);
        return instance_.Get();
    }

private:
    static inline Handle<T> instance_;
};

// One instance for the whole run, kept across scene loads and created on first use. A copy that
// a reloaded scene brings along destroys itself before it wakes, so there is always exactly one.
template <class T>
class PersistentSingleton : public Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance_.Get()) return cached;
        if (T* found = World::Current().FindObjectOfType<T>(true)) {
            Claim(found);
            return found;
        }
        GameObject* object = World::Current().CreateGameObject(typeid(T).name());
        object->SetName(DefaultName());
        World::Current().DontDestroyOnLoad(object);
        T* created = object->AddComponent<T>();
        Claim(created);
        return created;
    }
    static bool Exists() { return instance_.Get() != nullptr; }

protected:
    bool BeforeAwake() override {
        T* self = static_cast<T*>(this);
        T* current = instance_.Get();
        if (current && current != self) {
            World::Current().Destroy(&gameObject());
            return false;
        }
        Claim(self);
        return true;
    }

private:
    static void Claim(T* instance) {
        instance_ = instance;
        GameObject& object = instance->gameObject();
        if (!object.transform().parent()) World::Current().DontDestroyOnLoad(&object);
    }
    static std::string DefaultName() {
        std::string n = typeid(T).name();
        // Mangled names start with their length; keep the readable part.
        size_t i = 0;
        while (i < n.size() && n[i] >= '0' && n[i] <= '9')
            ++i;
        return n.substr(i);
    }
    static inline Handle<T> instance_;
};

}  // namespace engine
