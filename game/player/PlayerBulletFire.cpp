/*
 * Init fixes the velocity from `speed` and the direction; Update moves the bolt first and then
 * runs the base step.
 */
#include "game/player/PlayerBulletFire.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void PlayerBulletFire::Init(int direction) {
    BasePlayerBullet::Init(direction);
    vectorSpeed.x = speed * static_cast<float>(direction);
}

void PlayerBulletFire::Update() {
    transform().Translate(vectorSpeed * engine::Time::deltaTime);
    BaseStep();
}

}  // namespace game
