#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace game {

class ObjectMoveLoop;

// A leaping enemy (the fish): its loop mover throws it out of the water and back, waking with
// the activation area like the enemy itself; only its death throw is left to its body.
class EnemyMoveLoop : public BaseEnemyController {
public:
    ObjectMoveLoop* objectMoveLoop = nullptr;

    void Reset() override;
    void Die(engine::GameObject* objectGiveDamage) override;
};

}  // namespace game
