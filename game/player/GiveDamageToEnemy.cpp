/*
 * Enter and stay contacts both end in OnTouch, which uses `objectTakeDamage` to tell a new contact
 * from a continuing one.
 */
#include "game/player/GiveDamageToEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/EnemyHealth.h"

namespace game {

void GiveDamageToEnemy::OnTouch(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    // Stay callbacks repeat while the contact lasts; without this test the enemy would lose 10 at
    // each of them.
    if (&object == objectTakeDamage) return;
    if (object.layer != engine::Layers::NameToLayer("Monster")) return;
    auto* health = object.GetComponent<EnemyHealth>();
    if (!health) return;
    objectTakeDamage = &object;
    health->TakeDamage(10, &gameObject());
}

void GiveDamageToEnemy::OnTriggerExit2D(engine::Collider2D& other) {
    if (&other.gameObject() == objectTakeDamage) objectTakeDamage = nullptr;
}

}  // namespace game
