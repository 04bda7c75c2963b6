/*
 * Takes a block from hit to bounce to spent or shattered. A trigger contact reaches GotHit, which
 * lets AcceptHit start a bounce, use up a hit or both; Update then plays the rise and the sinking,
 * releases the item between them and ends in OnCompleteMove, which puts on the spent look once no
 * hits are left. These steps share numberHitLeft and isMove, and Reset restores both on
 * activation.
 */
#include "game/items/BlockController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/items/ItemSpawnController.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Vec3;

void BlockController::Awake() {
    if (!boxCollider2D) boxCollider2D = GetComponent<engine::BoxCollider2D>();
    // Awake has to come before the first Reset, which writes this sprite and the layer back to the
    // object.
    if (auto* look = GetComponent<engine::SpriteRenderer>()) readySprite_ = look->sprite;
    readyLayer_ = gameObject().layer;
}

void BlockController::Reset() {
    timeMove = 0;
    isMove = false;
    numberHitLeft = static_cast<float>(numberHit);
    startPosition = transform().position();
    isSetup = false;
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    gameObject().layer = readyLayer_;
    if (auto* look = GetComponent<engine::SpriteRenderer>()) look->sprite = readySprite_;
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(true);
}

void BlockController::Update() {
    if (!isSetup) {
        isSetup = true;
        // Recorded again at the first Update, so a position set after activation still counts as
        // the rest position.
        startPosition = transform().position();
    }
    if (!isMove) return;
    const float dt = engine::Time::deltaTime;
    if (timeMove > 0) {
        timeMove -= dt;
        transform().SetPosition(transform().position() + vectorMove * (dt * direction));
    } else if (direction == 1) {
        direction = -1;
        timeMove = timeMoveDefault;
        if (type != Item::NONE) SpawnItem(type, transform().position() + Vec3{0, 0, 0.1f});
    } else {
        isMove = false;
        if (boxCollider2D) boxCollider2D->SetEnabled(true);
        // Frames overshoot each half: 0.1 s at 0.04 s a frame takes three steps, 0.12 s. Uneven
        // frames make the two halves differ, so the block is put back exactly.
        transform().SetPosition(startPosition);
        OnCompleteMove();
    }
}

void BlockController::OnCompleteMove() {
    if (numberHitLeft > 0) return;
    // The box's animator would paint over the spent look.
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetEnabled(false);
    if (auto* look = GetComponent<engine::SpriteRenderer>()) look->sprite = spriteAfterHit;
    int layer = engine::Layers::NameToLayer(layerAfterHit);
    if (layer >= 0) gameObject().layer = layer;
}

void BlockController::GotHit(engine::Collider2D& collider) {
    engine::GameObject& other = collider.gameObject();
    if (other.layer != engine::Layers::NameToLayer("PlayerHead") || other.CompareTag("Disable"))
        return;
    characterController = other.GetComponentInParent<CharacterController>();
    // Contacts repeat while the head stays inside, so isMove limits the block to one hit per
    // bounce.
    if (numberHitLeft > 0 && !isMove) AcceptHit();
    if (numberHitLeft <= 0 && canBeBreak) Shatter();
}

void BlockController::AcceptHit() {
    if (effectOnTop)
        SimplePool::Spawn(effectOnTop, transform().position(), engine::Quat::Identity(), true);
    if (characterController) {
        characterController->SetVelocity({0, -0.5f});
        characterController->HideHeadBox();
    }
    const bool small =
        !characterController || characterController->currentState == PlayerState::NORMAL;
    // A plain brick (canBeBreak, type NONE, one hit) under a small player bounces and keeps its
    // hit; under a big one it stays put, drops to 0 and is shattered by GotHit in the same call. A
    // block that cannot break bounces and spends a hit for both.
    const bool bounce = !canBeBreak || small;
    const bool spend = !canBeBreak || !small || type != Item::NONE;
    if (bounce) {
        world().Wake(*this);
        isMove = true;
        direction = 1;
        timeMove = timeMoveDefault;
    }
    if (spend) numberHitLeft -= 1;
}

void BlockController::Shatter() {
    if (effectDestroy)
        SimplePool::Spawn(effectDestroy, transform().position(), engine::Quat::Identity(), true);
    gameObject().SetActive(false);
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundBreak);
}

void BlockController::SpawnItem(Item itemType, Vec3 pos) {
    if (itemType == Item::MUSHROOM || itemType == Item::BULLET) {
        const bool small =
            !characterController || characterController->currentState == PlayerState::NORMAL;
        // Update calls this at the top of the bounce, so the player's state at that moment
        // decides, not the state at the hit.
        itemType = small ? Item::MUSHROOM : Item::BULLET;
    }
    GamePlayController* gameplay = GamePlayController::Instance();
    if (gameplay && gameplay->itemSpawnController)
        gameplay->itemSpawnController->SpawnItem(itemType, pos);
}

}  // namespace game
