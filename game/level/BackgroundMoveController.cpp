/*
 * Adds the camera's travel since the last update, scaled by speedMove, to the texture offset and
 * writes that to the renderer's material.
 */
#include "game/level/BackgroundMoveController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

float Wrap01(float x) {
    x -= std::floor(x);
    return x >= 1 ? 0 : x;  // a tiny negative value rounds up to exactly 1
}

}  // namespace

void BackgroundMoveController::Awake() {
    if (auto* renderer = GetComponent<engine::BackgroundRenderer>()) {
        material = &renderer->material;
        offset = material->mainTextureOffset;
    }
}

void BackgroundMoveController::OnEnable() {
    cam = engine::Camera::main();
    // Starting at the camera's present x keeps travel made while disabled from shifting the
    // picture.
    if (cam) camPos = cam->transform().position().x;
}

void BackgroundMoveController::LateUpdate() {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return;
    const float camX = cam->transform().position().x;
    // From 0.95, a move of 2 units at speedMove 0.05 gives 1.05, wrapped to about 0.05.
    offset.x = Wrap01(offset.x + (camX - camPos) * speedMove);
    camPos = camX;
    if (material) material->mainTextureOffset = offset;
}

}  // namespace game
