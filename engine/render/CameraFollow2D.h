#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class CameraNumericBoundaries;
class GameObject;

// Moves its object (the camera) after its targets in LateUpdate, then keeps the view inside the
// CameraNumericBoundaries on the same object.
//
// Smoothing is exponential: each step of dt seconds closes the fraction 1 − e^(−dt/smoothness)
// of the gap, so it is the same at any frame rate and never overshoots. A single step of at
// least `landingStep` seconds lands on the target outright; frames never last that long (game
// time is capped at 1/3 s a frame), so only explicit calls such as Move(0.5) at level start do.
class CameraFollow2D : public Behaviour {
public:
    std::vector<Handle<GameObject>> targets;  // followed at their average position
    Vec2 offset;                              // added to the targets' position
    bool followHorizontal = true, followVertical = true;
    float horizontalSmoothness = 0.15f;  // seconds; 0 follows rigidly
    float verticalSmoothness = 0.15f;
    float landingStep = 0.5f;
    bool useUnscaledTime = false;

    void AddTarget(GameObject* target) { targets.emplace_back(target); }
    // One following step of deltaTime seconds, then the boundaries.
    void Move(float deltaTime);
    // Jumps onto the targets (centerOnTargets), restores the camera's starting orthographic
    // size (resetSize) and drops any transient extension of the view (resetExtensions: this
    // component has none, so only the first two change anything).
    void Reset(bool centerOnTargets = true, bool resetSize = true, bool resetExtensions = true);
    // The camera centre nearest to `center` that keeps the view inside the boundaries.
    Vec2 Clamp(Vec2 center) const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    bool TargetPosition(Vec2& out) const;
    Vec2 HalfView() const;

    Camera* camera_ = nullptr;
    float startSize_ = 0;
};

}  // namespace engine
