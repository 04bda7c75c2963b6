#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

// A leaping hazard: thrown up from its start point under its own gravity, its body turned to
// face the flight, and thrown again a pause after it falls back below the start. It wakes when
// the level's activation area reaches its trigger.
class ObjectMoveLoop : public engine::Behaviour {
public:
    float gravity = -10;                // units/s²
    engine::Vec2 startSpeed;            // launch velocity, units/s
    float timeDelay = 1;                // pause between two leaps, seconds
    float delayStart = 1;               // pause before the first leap after waking, seconds
    engine::Transform* body = nullptr;  // the visual part turned to face the flight; required
    float offsetAngle = 0;              // degrees added to the facing angle
    engine::Vec3 vectorSpeed;
    engine::Vec3 startPos;  // where every leap starts: the position when first woken
    engine::Vec3 angle;     // the body's local rotation; only z changes
    float timeOut = 0;      // pause left, seconds
    bool isInit = false;
    bool isMove = false;
    engine::Animator* animator = nullptr;  // switched on when woken
    bool PlaySoundOnStart = false;         // the fireball sound at each leap's start
    bool isPlaySound = false;

    void Active();
    void Init();
    void ResetMove();
    void RotateInMove();
    void StopMove() { isMove = false; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Update() override;

private:
    void OnTouch(engine::Collider2D& other);
};

}  // namespace game
