/*
 * Picks the template that belongs to an item type and spawns it through SimplePool, keeping the
 * result in item.
 */
#include "game/items/ItemSpawnController.h"

#include "game/core/SimplePool.h"

namespace game {

void ItemSpawnController::SpawnItem(Item type, engine::Vec3 pos) {
    const engine::Template* prefab = nullptr;
    switch (type) {
        case Item::COIN:
            prefab = itemCoinSpawn;
            break;
        case Item::MUSHROOM:
            prefab = itemMushroom;
            break;
        case Item::BULLET:
            prefab = itemBullet;
            break;
        case Item::LIVE:
            prefab = itemLive;
            break;
        case Item::SHIELD:
            prefab = itemShield;
            break;
        default:
            return;
    }
    // A type whose template was not set ends here too, and item still refers to the previous
    // spawn.
    if (!prefab) return;
    item = SimplePool::Spawn(prefab, pos, engine::Quat::Identity(), true);
}

}  // namespace game
