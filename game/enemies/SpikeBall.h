#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
}

namespace game {

// The ball a dragon drops: falls straight down and, at its first contact with anything, turns
// into a fresh walking enemy heading for the player.
class SpikeBall : public engine::Behaviour {
public:
    const engine::Template* effectDisappear = nullptr;  // spawned where it lands
    const engine::Template* enemyTemplate = nullptr;    // what it turns into
    float gravity = -20;
    bool isMove = false;     // falling
    engine::Vec3 speedMove;  // velocity

    // Lands the ball: the effect, the enemy, and the ball back to the pool.
    void DestroyBall();

    void OnTriggerEnter2D(engine::Collider2D&) override { DestroyBall(); }
    void OnTriggerStay2D(engine::Collider2D&) override { DestroyBall(); }

protected:
    void OnEnable() override { isMove = true; }
    void Update() override;

private:
    void SpawnEnemy(engine::Vec3 at, int direction);
};

}  // namespace game
