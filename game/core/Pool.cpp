#include "game/core/Pool.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/core/PoolMember.h"

namespace game {

SimplePool::Pool::Pool(const engine::Template* prefab, int initialQty)
    : inactive(static_cast<size_t>(std::max(initialQty, 0))), objectTemplate(prefab) {}

engine::GameObject* SimplePool::Pool::Spawn(engine::Vec3 position, engine::Quat rotation,
                                            bool isActive) {
    engine::GameObject* instance = nullptr;
    while (!instance && !inactive.Empty()) {
        engine::GameObject* queued = inactive.Pop().Get();
        // Dead (its scene unloaded) or about to die at the end of this frame: skip it.
        if (queued && !queued->destroyPending()) instance = queued;
    }
    if (!instance) instance = CreateInstance(position, rotation);
    instance->transform().SetPosition(position);
    instance->transform().SetRotation(rotation);
    instance->SetActive(isActive);
    return instance;
}

void SimplePool::Pool::Despawn(engine::GameObject* instance) {
    if (!instance->activeSelf()) return;
    instance->SetActive(false);
    // A callback of the deactivation may have activated it again; only queue what is idle.
    if (!instance->activeSelf()) inactive.Push(instance);
}

void SimplePool::Pool::Clear() {
    while (!inactive.Empty())
        if (engine::GameObject* instance = inactive.Pop().Get())
            instance->world().Destroy(instance);
}

engine::GameObject* SimplePool::Pool::CreateInstance(engine::Vec3 position, engine::Quat rotation) {
    engine::GameObject* instance = engine::Instantiate(*objectTemplate, position, rotation);
    instance->AddComponent<PoolMember>()->myPool = shared_from_this();
    return instance;
}

}  // namespace game
