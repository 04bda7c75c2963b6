#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace game {

class ObjectMoveOnPath;

// An enemy carried back and forth by a path mover instead of walking; only its death throw is
// left to its body.
class EnemyMoveOnPath : public BaseEnemyController {
public:
    ObjectMoveOnPath* objectMoveOnPath = nullptr;

    void Active() override;
    void Reset() override;
    void Die(engine::GameObject* objectGiveDamage) override;
};

}  // namespace game
