/*
 * Splits one touch into two strands: the coroutine triggers the animation and switches the box off
 * for kTimeDisableBox, while PumpUp, registered as a message, throws the stored body when that
 * message arrives.
 */
#include "game/items/SpringController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "game/core/SoundController.h"
#include "game/physics/BaseObjectController.h"

namespace game {

void SpringController::Awake() {
    RegisterMessage("PumpUp", [this] { PumpUp(); });
}

void SpringController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().layer != engine::Layers::NameToLayer("Player")) return;
    // Kept because PumpUp comes later and without arguments; an object lacking this component
    // stores null, and PumpUp then launches nothing.
    objectController = other.gameObject().GetComponent<BaseObjectController>();
    StartCoroutine(IEDisableBox());
}

engine::Routine SpringController::IEDisableBox() {
    if (animator) animator->SetTrigger("Active");
    if (box) box->SetEnabled(false);
    co_await engine::WaitForSeconds(kTimeDisableBox);
    if (box) box->SetEnabled(true);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(sound->soundSpring);
}

void SpringController::PumpUp() {
    if (objectController) objectController->ForceJump(kPumpUpPercent, false);
}

}  // namespace game
