#pragma once

#include "engine/core/Math.h"
#include "game/enemies/BaseEnemyController.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine

namespace game {

// The castle's boss: walks towards the player in bursts with pauses between, jumps at random
// moments and fires straight bullets the way it faces. Taking the level's key kills it.
class BossController : public BaseEnemyController {
public:
    const engine::Template* bossBullet = nullptr;  // a BossBullet template
    engine::Transform* bulletSpawnPos = nullptr;
    engine::Vec2 rangeFirerate{1.5f, 3};  // seconds between shots (min, max)
    float timeOutFire = 0;
    engine::Vec2 rangeTimeJump{2, 4};  // seconds between jump attempts
    float timeOutJump = 0;
    engine::Vec2 rangeTimeOutMove{0.5f, 1.5f};  // seconds of each pause
    engine::Vec2 rangeTimeMove{1, 2};           // seconds of each walk
    float timeMove = 0;
    float timeOutMove = 0;
    bool isMove = false;  // walking, else pausing

    void Reset() override;
    void Fire();
    void StartMove();
    void StopMove();
    // A wall ahead: walk the other way.
    void OnCollidingVertical();
    // Deals the boss 10 damage; nothing happens to a boss that has not woken.
    void KillBoss();
    // Its Update watches the player from wherever it stands.
    bool IsIdleAhead() const override { return false; }

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateFire(float dt);
    void UpdateJump(float dt);
    void UpdateWalk(float dt);
    int DirectionToPlayer() const;
    static float RandomIn(engine::Vec2 range);
};

}  // namespace game
