/*
 * Moves an item in two stages: Update carries it by speedMove until timeMove runs out, then
 * IEEnablePhysics hands it to the body.
 */
#include "game/items/BaseItemMove.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/physics/BaseObjectController.h"

namespace game {

void BaseItemMove::SetChecks(bool on) {
    if (!baseObjectController) return;
    baseObjectController->isCheckColidingBottom = on;
    baseObjectController->isCheckColidingHorizontal = on;
}

void BaseItemMove::OnEnable() {
    BaseItem::OnEnable();
    if (baseObjectController) {
        baseObjectController->SetEnabled(false);
        // A reused item starts its rise from rest, not with the fall it left play with.
        baseObjectController->vectorSpeed = {};
    }
    SetChecks(false);
    isMove = true;
    timeMove = timeMoveDefaut;
}

void BaseItemMove::Update() {
    // A true result means the item has already gone back to the pool, so it must not be moved any
    // more this frame.
    if (LeavePlayIfOut() || !isMove) return;
    if (timeMove > 0) {
        const float dt = engine::Time::deltaTime;
        timeMove -= dt;
        transform().SetPosition(transform().position() + speedMove * dt);
        return;
    }
    // Cleared before the routine starts, so the hand-over happens once per activation.
    isMove = false;
    StartCoroutine(IEEnablePhysics());
}

engine::Routine BaseItemMove::IEEnablePhysics() {
    if (baseObjectController) {
        baseObjectController->SetEnabled(true);
        baseObjectController->SetMoveDirection(1);
    }
    co_await engine::WaitForSeconds(0.1f);
    SetChecks(true);
}

}  // namespace game
