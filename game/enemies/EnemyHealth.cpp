/*
 * Subtracts each hit from the hit points and signals death when none are left.
 */
#include "game/enemies/EnemyHealth.h"

#include "engine/render/Animator.h"

namespace game {

void EnemyHealth::TakeDamage(int damage, engine::GameObject* objectGiveDamage) {
    currentHealth -= damage;
    if (animator) animator->SetTrigger("TakeDamage");
    if (currentHealth <= 0) OnDie(objectGiveDamage);
}

}  // namespace game
