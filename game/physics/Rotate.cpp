/*
 * Adds up the yaw in its own field, so a rotation set elsewhere after Start is overwritten.
 */
#include "game/physics/Rotate.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime * 100;
    transform().SetEulerAngles(angle);
}

}  // namespace game
