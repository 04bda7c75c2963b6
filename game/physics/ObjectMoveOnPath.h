#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Carries an object back and forth between two offsets from where it was placed, pausing at the
// ends. Moving platforms and path-bound enemies use it; it wakes when the level's activation area
// reaches its trigger.
class ObjectMoveOnPath : public engine::Behaviour {
public:
    float speedMove = 1;   // divisor of the leg durations
    engine::Vec3 start;    // path start, offset from the placed position
    engine::Vec3 end;      // path end, offset from the placed position
    float delayStart = 0;  // pause before each leg towards end, seconds
    float delayEnd = 0;    // pause before each leg back towards start, seconds
    bool beginAtStart = false;

    engine::Vec3 initPos;
    engine::Vec3 vectorSpeed;  // unit direction from start to end
    bool isActive = false;
    bool isInit = false;
    int direction = 0;
    float timeOut = 0;
    float timeMove = 0;
    float timeOutMove = 0;
    bool canMove = false;

    void Active();

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTouch(engine::Collider2D& other);
};

}  // namespace game
