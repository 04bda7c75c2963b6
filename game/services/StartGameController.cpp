/*
 * Runs Context::Init on Start unless Context::isInit is already set.
 */
#include "game/services/StartGameController.h"

#include "game/core/Context.h"

namespace game {

void StartGameController::Start() {
    if (!Context::isInit) Context::Init();
}

}  // namespace game
