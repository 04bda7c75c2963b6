/*
 * Runs the whole ending inside one trigger callback: the key takes on its taken look, a boss found
 * in the world is killed, the player is switched to its automatic state, and then the win is
 * declared and the end panel shown. Once isActive is set, later contacts return at once.
 */
#include "game/items/ItemKey.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundController.h"
#include "game/enemies/BossController.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"

namespace game {

void ItemKey::OnTriggerEnter2D(engine::Collider2D& other) {
    if (isActive) return;
    // Only the player's own object takes it, not one of its child boxes.
    auto* player = other.gameObject().GetComponent<CharacterController>();
    if (!player) return;
    // The animator goes off before the sprite is changed, so that it cannot put its own frame
    // back.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (spriteRenderer) spriteRenderer->sprite = spriteActive;
    if (auto* boss = world().FindObjectOfType<BossController>()) boss->KillBoss();
    player->isAutoMove = true;
    player->isSaving = true;
    isActive = true;
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (GamePlayController* play = GamePlayController::Instance()) play->WinLevel();
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->panelEndWorld)
        gui->panelEndWorld->SetActive(true);
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundItem);
}

}  // namespace game
