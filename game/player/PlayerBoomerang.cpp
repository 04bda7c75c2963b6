/*
 * Moves the boomerang by a velocity that flips its x each time a half-life timer runs out. Init
 * starts the timer and the outward direction, and Update runs the base step before any movement.
 */
#include "game/player/PlayerBoomerang.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SimplePool.h"

namespace game {

void PlayerBoomerang::Init(int direction) {
    BasePlayerBullet::Init(direction);
    dir = direction;
    vectorSpeed.x = speed * static_cast<float>(direction);
    timeOutMove = static_cast<float>(timeLife) * 0.5f;
}

void PlayerBoomerang::Update() {
    BaseStep();
    // The base step may have ended it; a pooled boomerang does not move on.
    if (isDestroy || !gameObject().activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime;
    transform().Translate(vectorSpeed * dt);
    if (body) body->SetLocalEulerAngles(body->localEulerAngles() + speedRotate * dt);
    if (timeOutMove > 0) {
        timeOutMove -= dt;
        return;
    }
    // Reached on the frame after the timer drops to zero or below, so that frame still moves the
    // old way. With a `timeLife` of 2 the flip comes after about 1 second.
    dir = -dir;
    timeOutMove = static_cast<float>(timeLife) * 0.5f;
    vectorSpeed.x = speed * static_cast<float>(dir);
}

void PlayerBoomerang::DestroyBullet(bool byCollision) {
    isDestroy = true;
    if (byCollision) SpawnEffect();
    SimplePool::Despawn(&gameObject());
}

}  // namespace game
