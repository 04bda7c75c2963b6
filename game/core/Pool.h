#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/core/RingQueue.h"
#include "game/core/SimplePool.h"

namespace game {

// The instances of one template. Made only by SimplePool (shared, so instances can keep naming a
// pool the dictionary has forgotten).
class SimplePool::Pool : public std::enable_shared_from_this<SimplePool::Pool> {
public:
    Pool(const engine::Template* prefab, int initialQty);

    // Inactive instances ready for reuse, oldest first. Handles, because a scene unload destroys
    // instances behind the pool's back.
    RingQueue<engine::Handle<engine::GameObject>> inactive;
    // The template this pool builds (`template` is a keyword here).
    const engine::Template* objectTemplate = nullptr;

    int StackCount() const { return static_cast<int>(inactive.Size()); }

    // The oldest live queued instance, or a new one; placed, then set to `isActive`.
    engine::GameObject* Spawn(engine::Vec3 position, engine::Quat rotation, bool isActive);
    template <class T>
    T* Spawn(engine::Vec3 position, engine::Quat rotation) {
        return Spawn(position, rotation, true)->GetComponent<T>();
    }
    // Deactivates an active instance and queues it; an inactive one is left alone, so no
    // instance is ever queued twice.
    void Despawn(engine::GameObject* instance);
    // Destroys every queued instance and empties the queue.
    void Clear();
    // A new instance that belongs to this pool, active and not queued.
    engine::GameObject* CreateInstance(engine::Vec3 position, engine::Quat rotation);
};

}  // namespace game
