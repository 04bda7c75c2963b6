/*
 * Awake subscribes to the body's wall signal; the handler checks enabled() because the
 * subscription stays while this component is off.
 */
#include "game/physics/BaseObjectMove.h"

#include "game/physics/BaseObjectController.h"

namespace game {

void BaseObjectMove::Awake() {
    if (baseObjectController)
        baseObjectController->OnCollidingVertical.Add([this] { OnCollidingVertical(); });
}

void BaseObjectMove::OnCollidingVertical() {
    if (enabled()) baseObjectController->SetMoveDirection(-baseObjectController->direction);
}

}  // namespace game
