/*
 * Moves the power-up through its rise and a short settling, then leaves it still.
 */
#include "game/items/ItemBullet.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/player/CharacterController.h"

namespace game {

void ItemBullet::OnEnable() {
    BaseItem::OnEnable();
    direction = 1;
    timeMove = timeMoveDefaut;
}

void ItemBullet::Update() {
    const float dt = engine::Time::deltaTime;
    if (timeMove > 0) {
        timeMove -= dt;
        transform().SetPosition(transform().position() + speedMove * (dt * direction));
    } else if (direction == 1) {
        // It sinks for 0.06 s at the rise speed; after that direction is -1 and neither branch
        // runs, so it rests.
        direction = -1;
        timeMove = 0.06f;
    }
}

void ItemBullet::OnItemActive(CharacterController* player) {
    if (player) player->ActiveItemBullet();
}

}  // namespace game
