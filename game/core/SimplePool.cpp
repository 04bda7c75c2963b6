/*
 * Keeps one pool per template, keyed by the template's address, and routes spawning and despawning
 * to it. Spawn makes a missing pool on demand, while Despawn reaches the pool through the
 * instance's PoolMember, so it still works once the dictionary has dropped that pool.
 */
#include "game/core/SimplePool.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Pool.h"
#include "game/core/PoolMember.h"

namespace game {

// An existing pool is kept as it is, so a later qty has no effect on it; qty only sizes the queue
// and creates no instances.
void SimplePool::Init(const engine::Template* prefab, int qty) {
    if (!pools) pools.emplace();
    if (prefab && !pools->contains(prefab))
        pools->emplace(prefab, std::make_shared<Pool>(prefab, qty));
}

engine::GameObject* SimplePool::Spawn(const engine::Template* prefab, engine::Vec3 position,
                                      engine::Quat rotation, bool isActive) {
    if (!prefab) {
        engine::Log::Error("SimplePool: Spawn called without a template");
        return nullptr;
    }
    // Makes sure that Find below returns a pool.
    Init(prefab, DEFAULT_POOL_SIZE);
    return Find(prefab)->Spawn(position, rotation, isActive);
}

engine::GameObject* SimplePool::Spawn(const engine::Template* prefab) {
    return Spawn(prefab, {}, engine::Quat::Identity(), true);
}

void SimplePool::Despawn(engine::GameObject* instance) {
    if (!instance) {
        engine::Log::Error("SimplePool: Despawn called without an object");
        return;
    }
    auto* member = instance->GetComponent<PoolMember>();
    if (!member || !member->myPool) {
        engine::Log::Error("Object '" + instance->name() +
                           "' wasn't spawned from a pool. Destroying it instead.");
        instance->world().Destroy(instance);
        return;
    }
    member->myPool->Despawn(instance);
}

std::vector<engine::GameObject*> SimplePool::Preload(const engine::Template* prefab, int qty) {
    Init(prefab, qty);
    std::vector<engine::GameObject*> created;
    if (!prefab) return created;
    Pool* pool = Find(prefab);
    for (int i = 0; i < qty; ++i) {
        engine::GameObject* instance = pool->CreateInstance({}, engine::Quat::Identity());
        // CreateInstance returns an active object, and Pool::Despawn ignores inactive ones, so
        // this call is what switches the instance off and queues it.
        pool->Despawn(instance);
        created.push_back(instance);
    }
    return created;
}

void SimplePool::ClearAllPoolType(const engine::Template* prefab) {
    if (!prefab) return;
    if (!pools) {
        engine::Log::Error("pool null");
        pools.emplace();
    }
    auto found = pools->find(prefab);
    if (found == pools->end()) {
        engine::Log::Error("not ct,eturn");
        return;
    }
    // Destroys only the queued instances; those in play stay and keep the pool alive through
    // myPool.
    found->second->Clear();
    pools->erase(found);
}

int SimplePool::GetStackCount(const engine::Template* prefab) {
    Pool* pool = Find(prefab);
    return pool ? pool->StackCount() : 0;
}

// Drops the dictionary's references without destroying any instance; the next Spawn of a template
// starts a new pool.
void SimplePool::ClearPool() {
    if (pools) pools->clear();
}

SimplePool::Pool* SimplePool::Find(const engine::Template* prefab) {
    if (!prefab || !pools) return nullptr;
    auto found = pools->find(prefab);
    return found == pools->end() ? nullptr : found->second.get();
}

}  // namespace game
