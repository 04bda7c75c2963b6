/*
 * Collects a coin on either of two contacts, the player's body through BaseItem or an object
 * tagged "EffectBlock". Both end in OnItemActive, which plays the sound, credits the player and
 * removes the coin.
 */
#include "game/items/ItemCoin.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"

namespace game {

void ItemCoin::Update() {
    if (LeavePlayIfOut()) return;
    GamePlayController* gameplay = GamePlayController::Instance();
    if (spriteRenderer && gameplay && gameplay->coinModel)
        spriteRenderer->sprite = gameplay->coinModel->sprite;
}

void ItemCoin::GotHit(engine::Collider2D& collider) {
    BaseItem::GotHit(collider);
    // BaseItem::GotHit may have collected the coin just now; the activeSelf check then keeps it
    // from counting twice.
    if (!collider.gameObject().CompareTag("EffectBlock") || !gameObject().activeSelf()) return;
    GamePlayController* gameplay = GamePlayController::Instance();
    OnItemActive(gameplay ? gameplay->characterController : nullptr);
}

void ItemCoin::OnItemActive(CharacterController* player) {
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundCoin);
    if (player) player->ActiveItemCoin();
    // On the "EffectBlock" path the coin has not been despawned, so this is what removes it.
    gameObject().SetActive(false);
    if (effectEatCoin)
        SimplePool::Spawn(effectEatCoin, transform().position(), engine::Quat::Identity(), true);
}

}  // namespace game
