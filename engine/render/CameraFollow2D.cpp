/*
 * Eases the camera towards the average of its live targets and holds the view inside the optional
 * boundaries. LateUpdate feeds Move with the chosen clock, while Reset jumps without easing. Both
 * end in Clamp, which reads the camera's current size, so a change of size takes effect on the
 * next step.
 */
#include "engine/render/CameraFollow2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {
float Approach(float from, float to, float dt, float smoothness, float landingStep) {
    // The first test also keeps a zero smoothness out of the division below.
    if (smoothness <= 0 || dt >= landingStep) return to;
    // With dt equal to smoothness about 37% of the gap remains. Two half steps multiply to the
    // same factor, which makes the result independent of frame rate for a still target.
    return to + (from - to) * std::exp(-dt / smoothness);
}

float ClampAxis(float center, float half, bool useLow, float low, bool useHigh, float high) {
    // The centre must stay half a view away from each edge: edges -10 and 10 with half 6.4 allow
    // -3.6 to 3.6. Edges 0 and 10 would give 6.4 to 3.6, so the middle, 5, is used.
    float lo = low + half, hi = high - half;
    if (useLow && useHigh && lo > hi) return (low + high) * 0.5f;  // level narrower than the view
    if (useLow && center < lo) center = lo;
    if (useHigh && center > hi) center = hi;
    return center;
}
}  // namespace

void CameraFollow2D::Awake() {
    camera_ = GetComponent<Camera>();
    startSize_ = camera_ ? camera_->orthographicSize : 0;
}

void CameraFollow2D::LateUpdate() {
    Move(useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

Vec2 CameraFollow2D::HalfView() const {
    float h = camera_ ? camera_->orthographicSize : 3.6f;
    return {h * Screen::aspect(), h};
}

bool CameraFollow2D::TargetPosition(Vec2& out) const {
    Vec2 sum;
    int count = 0;
    // Handles that yield no object are left out of the average; with none left, out is not
    // written.
    for (const auto& target : targets)
        if (GameObject* object = target.Get()) {
            Vec3 p = object->transform().position();
            sum += Vec2{p.x, p.y};
            ++count;
        }
    if (count == 0) return false;
    out = sum / static_cast<float>(count) + offset;
    return true;
}

Vec2 CameraFollow2D::Clamp(Vec2 center) const {
    const auto* b = GetComponent<CameraNumericBoundaries>();
    if (!b) return center;
    Vec2 half = HalfView();
    return {ClampAxis(center.x, half.x, b->useLeftBoundary, b->leftBoundary, b->useRightBoundary,
                      b->rightBoundary),
            ClampAxis(center.y, half.y, b->useBottomBoundary, b->bottomBoundary, b->useTopBoundary,
                      b->topBoundary)};
}

void CameraFollow2D::Move(float deltaTime) {
    Vec3 p = transform().position();
    Vec2 at{p.x, p.y};
    Vec2 goal;
    if (TargetPosition(goal)) {
        // Clamping the goal first stops the camera from easing towards a point it may not reach.
        goal = Clamp(goal);
        // A negative step would push the camera away from its goal.
        float dt = std::max(deltaTime, 0.0f);
        if (followHorizontal) at.x = Approach(at.x, goal.x, dt, horizontalSmoothness, landingStep);
        if (followVertical) at.y = Approach(at.y, goal.y, dt, verticalSmoothness, landingStep);
    }
    // Needed even without a target, since the camera may already stand outside the boundaries.
    at = Clamp(at);
    if (at.x != p.x || at.y != p.y) transform().SetPosition({at.x, at.y, p.z});
}

void CameraFollow2D::Reset(bool centerOnTargets, bool resetSize, bool resetExtensions) {
    // Comes before Clamp, whose limits depend on the size.
    if (resetSize && camera_ && startSize_ > 0) camera_->orthographicSize = startSize_;
    Vec3 p = transform().position();
    Vec2 at{p.x, p.y};
    Vec2 goal;
    if (centerOnTargets && TargetPosition(goal)) {
        if (followHorizontal) at.x = goal.x;
        if (followVertical) at.y = goal.y;
    }
    at = Clamp(at);
    transform().SetPosition({at.x, at.y, p.z});
}

}  // namespace engine
