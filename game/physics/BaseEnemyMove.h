#pragma once

#include "engine/core/Component.h"

namespace game {

class BaseObjectController;

// The enemy walker: gives its body the walking speed and start direction whenever it is
// enabled, turns it around at every wall, and optionally hops on every landing.
class BaseEnemyMove : public engine::Behaviour {
public:
    BaseObjectController* baseObjectController = nullptr;
    bool canJumpWhenGrounded = false;  // hop again on every landing
    float speedMove = 2;               // units/s
    int startDirection = -1;           // -1 left, 1 right; applied on every enable

    // Re-applies speed and start direction to the body.
    void Reset();
    void OnCollidingVertical();
    void OnCollidingBottom();

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
};

}  // namespace game
