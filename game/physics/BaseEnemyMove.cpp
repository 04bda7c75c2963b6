#include "game/physics/BaseEnemyMove.h"

#include "game/physics/BaseObjectController.h"

namespace game {

void BaseEnemyMove::Awake() {
    if (!baseObjectController) return;
    baseObjectController->OnCollidingVertical.Add([this] { OnCollidingVertical(); });
    baseObjectController->OnCollidingBottom.Add([this] { OnCollidingBottom(); });
}

void BaseEnemyMove::Reset() {
    if (!baseObjectController) return;
    baseObjectController->speed = speedMove;
    baseObjectController->SetMoveDirection(startDirection);
}

// The body raises its events whether or not the walker is enabled; a switched-off walker
// steers nothing.
void BaseEnemyMove::OnCollidingVertical() {
    if (!enabled()) return;
    baseObjectController->SetMoveDirection(-baseObjectController->direction);
}

void BaseEnemyMove::OnCollidingBottom() {
    if (enabled() && canJumpWhenGrounded) baseObjectController->StartJump();
}

}  // namespace game
