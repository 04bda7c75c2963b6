/*
 * Adds speedRotate times the frame's seconds to the local Euler angles: 90 over 0.5 s adds 45
 * degrees.
 */
#include "game/physics/AutoRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void AutoRotation::Update() {
    float dt = ignoreTimescale ? engine::Time::unscaledDeltaTime : engine::Time::deltaTime;
    transform().SetLocalEulerAngles(transform().localEulerAngles() + speedRotate * dt);
}

}  // namespace game
