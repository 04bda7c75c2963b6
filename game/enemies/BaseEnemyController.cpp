/*
 * Moves an enemy between dormant, awake and dying by switching its parts on and off. A touch on
 * the trigger leads through OnTouch to Active, and damage runs from GotDamage through the health
 * controller, whose OnDie event calls Die. The flags isActive and isDie gate these steps, while
 * Update takes the enemy out of play by its position.
 */
#include "game/enemies/BaseEnemyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "game/core/SoundController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/PlayArea.h"
#include "game/physics/StomptableObject.h"

namespace game {

void BaseEnemyController::Awake() {
    if (!collider2D) collider2D = GetComponent<engine::BoxCollider2D>();
    if (stomptableObject)
        stomptableObject->OnStomptable.Add(
            [this](int damage, engine::GameObject* source) { OnStomptable(damage, source); });
    if (healthController)
        healthController->OnDie.Add([this](engine::GameObject* source) { Die(source); });
}

void BaseEnemyController::OnTouch(engine::Collider2D& other) {
    // Stay events repeat, so an awake enemy must be skipped here; isDie keeps a dying one, whose
    // isActive is already false, from being woken again.
    if (isActive || isDie) return;
    if (other.gameObject().layer != engine::Layers::NameToLayer("ActiveMonster")) return;
    Active();
}

void BaseEnemyController::Active() {
    // Whatever of the enemy slept ahead of the view (its mouth, say) wakes with it.
    for (const auto& component : gameObject().components())
        if (auto* b = component->AsBehaviour(); b && b->asleep()) world().Wake(*b);
    isActive = true;
    Reset();
}

void BaseEnemyController::Reset() {
    if (baseObjectController) {
        baseObjectController->isUsingPhysics = true;
        baseObjectController->SetEnabled(true);
    }
    if (baseEnemyMove) baseEnemyMove->SetEnabled(true);
    if (stomptableObject) stomptableObject->SetEnabled(true);
    isDie = false;
    if (collider2D) collider2D->SetEnabled(true);
    if (animator) {
        animator->SetEnabled(true);
        animator->SetBool("Die", false);
    }
}

void BaseEnemyController::SetPartsEnabled(bool enabled) {
    if (baseObjectController) baseObjectController->SetEnabled(enabled);
    if (baseEnemyMove) baseEnemyMove->SetEnabled(enabled);
    if (stomptableObject) stomptableObject->SetEnabled(enabled);
}

void BaseEnemyController::Update() {
    const engine::Vec3 at = transform().position();
    if (at.y < PlayArea::kFallOutHeight) {
        // Reset clears the death state and turns the collider and animator on again; the body,
        // walker and detector it also enables are then switched off until Reset runs again.
        Reset();
        SetPartsEnabled(false);
        gameObject().SetActive(false);
        return;
    }
    if (PlayArea::IsBehindLeftBorder(at.x)) gameObject().SetActive(false);
}

void BaseEnemyController::OnStomptable(int damage, engine::GameObject* objectGiveDamage) {
    GotDamage(damage, objectGiveDamage);
}

void BaseEnemyController::GotDamage(int damage, engine::GameObject* objectGiveDamage) {
    if (isActive && healthController) healthController->TakeDamage(damage, objectGiveDamage);
}

void BaseEnemyController::Die(engine::GameObject*) {
    // A dormant enemy cannot die, and a second OnDie is ignored because isActive is cleared below,
    // so the sound and the throw happen once per life.
    if (!isActive) return;
    isDie = true;
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundEnemyDie);
    if (stomptableObject) stomptableObject->SetEnabled(false);
    isActive = false;
    if (baseObjectController) {
        baseObjectController->IgnorePhysics();
        // With the default forceDie the body is thrown at 1 unit/s along x and 5 upwards.
        baseObjectController->SetVelocity(forceDie, true);
    }
    if (collider2D) collider2D->SetEnabled(false);
    if (animator) animator->SetBool("Die", true);
}

}  // namespace game
