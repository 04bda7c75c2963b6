/*
 * Moves a fragment by its speed, then adds gravity, which therefore shows from the next frame on.
 */
#include "game/items/BreakBlock.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void BreakBlock::Update() {
    const float dt = engine::Time::deltaTime;
    transform().SetPosition(transform().position() + engine::Vec3{speed.x, speed.y, 0} * dt);
    speed.y += gravity * dt;
}

}  // namespace game
