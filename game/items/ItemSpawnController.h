#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/GameTypes.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

// Turns what a block releases into a spawned pickup. One in the game scene, reached as
// GamePlayController::itemSpawnController.
class ItemSpawnController : public engine::Behaviour {
public:
    const engine::Template* itemCoinSpawn = nullptr;  // COIN: the coin that pops out
    const engine::Template* itemMushroom = nullptr;
    const engine::Template* itemBullet = nullptr;
    const engine::Template* itemLive = nullptr;
    const engine::Template* itemShield = nullptr;
    engine::GameObject* item = nullptr;  // the last one spawned

    // Spawns the pickup for `type` at `pos`, unrotated and active; NONE and unknown values
    // spawn nothing.
    void SpawnItem(Item type, engine::Vec3 pos);
};

}  // namespace game
