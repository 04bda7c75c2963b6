/*
 * Turns contact with a player-layer collider into damage to the character found on it or above it,
 * unless the enemy owning this contact is dead.
 */
#include "game/enemies/GiveDamageToPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/player/CharacterController.h"

namespace game {

void GiveDamageToPlayer::Awake() {
    // Stays null for a hazard without an enemy, which skips the death check.
    owner_ = gameObject().GetComponentInParent<BaseEnemyController>();
    playerLayer_ = engine::Layers::NameToLayer("Player");
}

void GiveDamageToPlayer::OnTouch(engine::Collider2D& other) {
    if (other.gameObject().layer != playerLayer_) return;
    if (owner_ && owner_->isDie) return;
    if (auto* player = other.gameObject().GetComponentInParent<CharacterController>())
        player->TakeDamage(&gameObject());
}

}  // namespace game
