#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace game {

// The plant in a pipe: an enemy whose rising and sinking is its template's animation.
class EnemyPlant : public BaseEnemyController {};

}  // namespace game
