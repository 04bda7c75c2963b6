#include "game/items/ItemKey.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundController.h"
#include "game/enemies/BossController.h"
#include "game/player/CharacterController.h"

namespace game {

void ItemKey::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isActive) return;
    // Only the player's own object takes it, not one of its child boxes.
    auto* player = other.gameObject().GetComponent<CharacterController>();
    if (!player) return;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (spriteRenderer) spriteRenderer->sprite = spriteActive;
    if (auto* boss = world().FindObjectOfType<BossController>()) boss->KillBoss();
    // The world-end screen comes with its own work; until then the key stops the player and the
    // level waits.
    player->isAutoMove = true;
    player->isSaving = true;
    isActive = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundItem);
}

}  // namespace game
