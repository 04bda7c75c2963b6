/*
 * Reads the left border's position anew on each call, so the limit moves with it: for a border at
 * x 20, 14 is behind it and 15 is not.
 */
#include "game/physics/PlayArea.h"

#include "engine/core/Transform.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapLoader.h"

namespace game {

bool PlayArea::IsBehindLeftBorder(float x) {
    GamePlayController* gameplay = GamePlayController::Instance();
    if (!gameplay || !gameplay->mapLoader || !gameplay->mapLoader->leftBorder) return false;
    return x < gameplay->mapLoader->leftBorder->position().x - kBehindBorderMargin;
}

}  // namespace game
