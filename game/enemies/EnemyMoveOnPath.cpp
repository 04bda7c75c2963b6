/*
 * Hands the enemy from one mover to the other: Reset switches the body off, Active switches the
 * path mover on, and Die reverses both.
 */
#include "game/enemies/EnemyMoveOnPath.h"

#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"

namespace game {

void EnemyMoveOnPath::Reset() {
    BaseEnemyController::Reset();
    if (baseObjectController) baseObjectController->SetEnabled(false);
}

void EnemyMoveOnPath::Active() {
    BaseEnemyController::Active();
    if (objectMoveOnPath) objectMoveOnPath->SetEnabled(true);
}

void EnemyMoveOnPath::Die(engine::GameObject* objectGiveDamage) {
    // While inactive, neither the base death nor the handover happens.
    if (!isActive) return;
    BaseEnemyController::Die(objectGiveDamage);
    if (baseObjectController) baseObjectController->SetEnabled(true);
    if (objectMoveOnPath) objectMoveOnPath->SetEnabled(false);
}

}  // namespace game
