/*
 * Adds speed times frame time to the body's local angles, so the spin does not depend on the frame
 * rate.
 */
#include "game/enemies/BulletBallController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BulletBallController::Update() {
    if (body)
        body->SetLocalEulerAngles(body->localEulerAngles() + speedRotate * engine::Time::deltaTime);
}

}  // namespace game
