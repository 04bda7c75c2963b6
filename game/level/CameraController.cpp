/*
 * Eases the camera's object toward a target in FixedUpdate, with the aim clamped to limits for the
 * view's centre. The setters turn world edges into those limits using the view's size at the time
 * of the call, so a later change of zoom or screen shape needs them called again.
 */
#include "game/level/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace game {
namespace {

// Limits that cross (a level narrower than the view) are legal here, where std::clamp would be
// undefined: the lower one is tested first.
float Clamp(float value, float low, float high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

float CameraController::HalfHeight() const {
    const engine::Camera* camera = GetComponent<engine::Camera>();
    if (!camera) camera = engine::Camera::main();
    return camera ? camera->orthographicSize : 0;
}

float CameraController::HalfWidth() const {
    return HalfHeight() * static_cast<float>(engine::Screen::width) /
           static_cast<float>(engine::Screen::height);
}

void CameraController::MoveTo(float x, float y) {
    engine::Vec3 p = transform().position();
    transform().SetPosition({x, y, p.z});
}

void CameraController::SetBoundLeft(float value) {
    // With an orthographicSize of 5 on a 1600 × 800 screen, half the width is 10, so a left edge
    // at -10 puts the centre's limit at 0.
    boundLeft = value + HalfWidth();
    engine::Vec3 p = transform().position();
    if (boundLeft > p.x) MoveTo(boundLeft, p.y);
}

void CameraController::SetBoundRight(float value) {
    boundRight = value - HalfWidth();
    engine::Vec3 p = transform().position();
    if (boundRight < p.x) MoveTo(boundRight, p.y);
}

void CameraController::SetBoundTop(float value) {
    boundTop = value - HalfHeight();
    engine::Vec3 p = transform().position();
    if (boundTop < p.y) MoveTo(p.x, boundTop);
}

void CameraController::SetBoundBottom(float value) {
    boundBottom = value + HalfHeight();
    engine::Vec3 p = transform().position();
    if (boundBottom > p.y) MoveTo(p.x, boundBottom);
}

void CameraController::FixedUpdate() {
    const engine::Vec3 own = transform().position();
    // An axis that is not followed keeps its own value, so its gap is zero and it stays put; the
    // same holds for z.
    targetPosition = own;
    if (target) {
        const engine::Vec3 goal = target->position();
        if (isFollowX) targetPosition.x = Clamp(goal.x, boundLeft, boundRight);
        if (isFollowY) targetPosition.y = Clamp(goal.y, boundBottom, boundTop);
    }
    const float t = engine::Time::deltaTime * speedFollow;
    // With a deltaTime of 0.02 and speedFollow 5, t is 0.1: a tenth of the remaining gap goes each
    // step, so the camera slows as it arrives.
    transform().SetPosition(own + (targetPosition - own) * t);
}

}  // namespace game
