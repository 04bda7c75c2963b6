/*
 * Keeps the body switched off while the loop mover carries the enemy, and swaps the two at death.
 */
#include "game/enemies/EnemyMoveLoop.h"

#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveLoop.h"

namespace game {

void EnemyMoveLoop::Reset() {
    BaseEnemyController::Reset();
    if (baseObjectController) baseObjectController->SetEnabled(false);
}

void EnemyMoveLoop::Die(engine::GameObject* objectGiveDamage) {
    // A hit on an inactive enemy is ignored entirely, base handling included.
    if (!isActive) return;
    BaseEnemyController::Die(objectGiveDamage);
    if (objectMoveLoop) {
        objectMoveLoop->StopMove();
        objectMoveLoop->SetEnabled(false);
    }
    if (baseObjectController) baseObjectController->SetEnabled(true);
}

}  // namespace game
