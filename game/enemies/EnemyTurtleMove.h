#pragma once

#include "game/enemies/BaseEnemyController.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

// A walking enemy that leaves its shell behind when the player lands on it; killed any other way
// (a bullet, a shell, a bump from below) it dies like any enemy and leaves nothing.
class EnemyTurtleMove : public BaseEnemyController {
public:
    // Where the shell appears; its world scale (and so the facing) is what the shell takes.
    engine::Transform* shieldTransform = nullptr;
    const engine::Template* shieldTemplate = nullptr;

    void Die(engine::GameObject* objectGiveDamage) override;
};

}  // namespace game
