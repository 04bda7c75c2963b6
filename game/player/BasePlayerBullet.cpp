/*
 * Runs a pooled projectile from Init to its return to the pool. BaseStep ends it by fall or by
 * age, OnContact by touch, and the last two go through DestroyBullet, which also shows the effect.
 * Instances are reused, so Init has to clear isDestroy and refill timeOut before each flight.
 */
#include "game/player/BasePlayerBullet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SimplePool.h"
#include "game/enemies/EnemyHealth.h"
#include "game/physics/PlayArea.h"

namespace game {

void BasePlayerBullet::Init(int direction) {
    isDestroy = false;
    timeOut = static_cast<float>(timeLife);
    if (usingScale) transform().SetLocalScale(direction == 1 ? scaleRight : scaleLeft);
}

void BasePlayerBullet::BaseStep() {
    if (transform().position().y < PlayArea::kFallOutHeight) {
        // A fall ends without the effect, and the return keeps the life timer from despawning the
        // object a second time.
        isDestroy = true;
        SimplePool::Despawn(&gameObject());
        return;
    }
    if (timeOut > 0)
        timeOut -= engine::Time::deltaTime;
    else
        DestroyBullet(false);
}

void BasePlayerBullet::OnContact(engine::Collider2D& other) {
    // Enter and stay both arrive here; without this check one shot could deal damage and despawn
    // twice.
    if (isDestroy) return;
    engine::GameObject& object = other.gameObject();
    if (object.layer == engine::Layers::NameToLayer("Monster"))
        if (auto* health = object.GetComponent<EnemyHealth>()) health->TakeDamage(1, &gameObject());
    DestroyBullet(true);
}

void BasePlayerBullet::DestroyBullet(bool) {
    isDestroy = true;
    SpawnEffect();
    SimplePool::Despawn(&gameObject());
}

void BasePlayerBullet::SpawnEffect() {
    if (effectDestroy)
        SimplePool::Spawn(effectDestroy, transform().position(), engine::Quat::Identity(), true);
}

}  // namespace game
