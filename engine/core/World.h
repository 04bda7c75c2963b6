#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {

class Template;

// An engine service that takes part in the frame loop (physics, rendering, input, ...).
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnFrameStart() {}        // before Start and the fixed steps
    virtual void OnFixedStep() {}         // after each FixedUpdate pass
    virtual void OnFrameEnd() {}          // after LateUpdate, before destruction
    virtual void OnObjectsDestroyed() {}  // after the end-of-frame destruction
};

// The runtime: every object, the frame loop, the scenes and the engine systems. One World is
// current at a time (the one most recently created); the static helpers below use it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // A new active root object in the active scene, or a child of `parent`.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // Builds a template; an active result has run Awake and OnEnable when this returns.
    GameObject* Instantiate(const Template& t, Vec3 position = {}, Quat rotation = {},
                            Transform* parent = nullptr);
    // Deferred to the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    // Moves a root object (with its children) into the scene that survives loads.
    void DontDestroyOnLoad(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& object : objects_) {
            if (!object || (!includeInactive && !object->activeInHierarchy())) continue;
            if (object->destroyPending()) continue;
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
        for (const auto& object : objects_)
            if (object && (includeInactive || object->activeInHierarchy()))
                object->GetComponents(out);
    }

    // One frame of `realDelta` seconds: Start, fixed steps, Update, routines, LateUpdate,
    // systems' frame end, destruction, then a pending scene switch.
    void Frame(float realDelta);
    // Game time already counted towards the next fixed step (0 up to one step). A run resumed
    // from a point (replays) sets it back, so its fixed steps fall on the same frames.
    double fixedStepRemainder() const { return fixedAccumulator_; }
    void SetFixedStepRemainder(double seconds) { fixedAccumulator_ = seconds; }
    void ApplicationPause(bool paused);
    void ApplicationQuit();

    SceneManager& scenes() { return scenes_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return persistent_; }

    // The system of type T, created on first use.
    template <class T>
    T& System() {
        for (auto& [type, system] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*system);
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() {
        for (auto& [type, system] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        return nullptr;
    }

    size_t objectCount() const { return objectCount_; }
    size_t behaviourCount() const;

    // Takes `b` off the FixedUpdate, Update and LateUpdate passes, so it costs them nothing,
    // until Wake, or until it is enabled, disabled, activated or deactivated. Its routines and
    // trigger messages go on. For what would only check, every frame, that nothing happened.
    void Sleep(Behaviour& b);
    // Back on its passes, after its OnWake; within a pass it runs in its creation order, from
    // the next pass that has not yet gone past it.
    void Wake(Behaviour& b);

    // Engine internals used by GameObject and Behaviour.
    void RegisterBehaviour(Behaviour& b);
    // Back on the passes it left when it was disabled, deactivated or asleep, if it is none of
    // them now.
    void Relist(Behaviour& b);
    void QueueStart(Behaviour& b);
    RoutineId StartRoutine(Behaviour& owner, Routine routine, std::string tag);
    void StopRoutine(RoutineId id);
    void StopRoutines(Behaviour& owner, std::string_view tag = {});
    bool HasRoutine(const Behaviour& owner, std::string_view tag) const;

private:
    friend class SceneManager;
    friend class GameObject;

    struct RoutineSlot {
        RoutineId id = 0;
        Behaviour* owner = nullptr;
        Routine::Handle handle;
        std::string tag;
        bool stopRequested = false;
    };

    void RunStarts();
    template <class Fn>
    void RunPass(int pass, Fn&& call);
    // Takes a destroyed behaviour out of the registry and the passes.
    void Unlist(Behaviour& b);
    void RunRoutines();
    void FlushDestroyed();
    void Compact();
    void DestroyTree(GameObject& object);
    void UnloadScene(Scene& scene);
    void ReleaseRoutine(RoutineSlot& slot);

    std::vector<std::unique_ptr<GameObject>> objects_;
    size_t objectCount_ = 0;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    // FixedUpdate, Update and LateUpdate: the behaviours each pass calls, in creation order. One
    // that turns out to have no such method leaves that pass for good; one found disabled, on
    // an inactive object or asleep leaves it until Relist. A left entry keeps its order with a
    // null behaviour until compacted, so a return to it before then costs no insertion.
    static constexpr int kFixedPass = 0, kUpdatePass = 1, kLatePass = 2, kPasses = 3;
    struct PassEntry {
        uint64_t order;
        Behaviour* behaviour;
    };
    std::vector<PassEntry> passes_[kPasses];
    // The entry of order `order` in `list`, or where it would go.
    static std::vector<PassEntry>::iterator FindEntry(std::vector<PassEntry>& list, uint64_t order);
    // The pass being run and where it is: an entry put back in during it shifts them.
    int runningPass_ = -1;
    size_t passAt_ = 0, passEnd_ = 0;
    bool behavioursHaveGaps_ = false;
    uint64_t nextOrder_ = 1;
    std::vector<Handle<Behaviour>> pendingStart_;
    std::vector<Handle<Behaviour>> startBatch_;
    std::vector<RoutineSlot> routines_;
    bool routinesHaveGaps_ = false;
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineId> runningStack_;  // routines on the call stack right now
    std::vector<Handle<GameObject>> destroyQueue_, destroyBatch_;
    std::vector<Handle<Component>> componentDestroyQueue_, componentBatch_;
    std::vector<size_t> freeSlots_;
    double fixedAccumulator_ = 0;
    int building_ = 0;

    std::unique_ptr<Scene> activeOwned_;
    Scene* active_ = nullptr;
    Scene persistent_{"DontDestroyOnLoad"};
    SceneManager scenes_{*this};
    std::vector<std::pair<std::type_index, std::unique_ptr<WorldSystem>>> systems_;
    World* previous_ = nullptr;
};

// Convenience forms on the current world.
inline void Destroy(GameObject* object) {
    World::Current().Destroy(object);
}
inline void Destroy(Component* component) {
    World::Current().Destroy(component);
}
inline GameObject* Instantiate(const Template& t, Vec3 position = {}, Quat rotation = {},
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(t, position, rotation, parent);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
