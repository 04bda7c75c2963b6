#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
}

namespace game {

// The one object pool of the game: a queue of inactive instances per object template, for the
// whole run and across scene loads. Spawning reuses the oldest inactive instance (or builds a new
// one in the active scene); despawning deactivates an instance and queues it again. Instances
// still belong to their scene: when it unloads they die, and a later spawn skips them.
// Templates are keyed by identity (address). Main thread only. Once a template's pool is warm,
// Spawn and Despawn do not allocate.
class SimplePool {
public:
    class Pool;        // see Pool.h
    class PoolMember;  // see PoolMember.h

    // Initial queue capacity of a pool made by a spawn (a hint; nothing is built in advance).
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // Every template's pool; empty until the first Init, Spawn or Preload.
    static inline std::optional<std::unordered_map<const engine::Template*, std::shared_ptr<Pool>>>
        pools;

    // Makes a pool for `prefab` with queue capacity `qty`, unless it has one (null: nothing).
    static void Init(const engine::Template* prefab, int qty);
    // An instance of `prefab` at `position` and `rotation` whose active state is `isActive`.
    // Null (with an error line) when `prefab` is null.
    static engine::GameObject* Spawn(const engine::Template* prefab, engine::Vec3 position,
                                     engine::Quat rotation, bool isActive);
    // An active instance at the world origin, unrotated.
    static engine::GameObject* Spawn(const engine::Template* prefab);
    // As above, returning the instance's component T (null if it has none).
    template <class T>
    static T* Spawn(const engine::Template* prefab) {
        engine::GameObject* instance = Spawn(prefab);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    // The instance is always activated, whatever `isActive` says.
    template <class T>
    static T* Spawn(const engine::Template* prefab, engine::Vec3 position, engine::Quat rotation,
                    bool isActive) {
        engine::GameObject* instance = Spawn(prefab, position, rotation, true);
        return instance ? instance->GetComponent<T>() : nullptr;
    }
    // Returns the instance to its pool; an object the pool did not make is logged and destroyed.
    static void Despawn(engine::GameObject* instance);
    // Builds `qty` inactive instances at the origin into the pool's queue and returns them.
    static std::vector<engine::GameObject*> Preload(const engine::Template* prefab, int qty);
    // Destroys the template's queued instances and forgets its pool. Active instances keep
    // naming the forgotten pool; despawning them queues them where no spawn looks.
    static void ClearAllPoolType(const engine::Template* prefab);
    // Instances queued for `prefab`; 0 for null or a template without a pool (none is made).
    static int GetStackCount(const engine::Template* prefab);
    // Forgets every pool without destroying any instance.
    static void ClearPool();

private:
    static Pool* Find(const engine::Template* prefab);
};

}  // namespace game
