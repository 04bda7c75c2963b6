/*
 * Copies the camera's x into the position stored at Start, so y and z are written back unchanged.
 */
#include "game/level/CamFollower.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace game {

void CamFollower::Start() {
    position = transform().position();
}

void CamFollower::LateUpdate() {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    position.x = cam->transform().position().x;
    transform().SetPosition(position);
}

}  // namespace game
