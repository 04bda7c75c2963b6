#include "game/player/PlayerBullet.h"

#include "game/physics/BaseObjectController.h"

namespace game {

void PlayerBullet::Awake() {
    if (!baseObjectController) return;
    baseObjectController->OnCollidingVertical.Add(
        [this] { baseObjectController->ChangeDirection(); });
    baseObjectController->OnCollidingBottom.Add([this] { baseObjectController->StartJump(); });
}

void PlayerBullet::Init(int direction) {
    BasePlayerBullet::Init(direction);
    if (!baseObjectController) return;
    baseObjectController->isUsingPhysics = true;
    baseObjectController->SetEnabled(true);
    // The body's direction becomes the rounded velocity and its own speed scales it, so the
    // ball's body keeps a speed of 1 and `speed` here is the real one.
    baseObjectController->SetVelocity({speed * static_cast<float>(direction), 0}, true);
}

}  // namespace game
