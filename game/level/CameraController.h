#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// A plain bounded follow camera on the camera's object: every physics step it eases toward its
// target, kept inside limits given as world edges. The game scene uses the engine's
// camera-follow component instead; this one needs nothing but a camera.
class CameraController : public engine::Behaviour {
public:
    float boundLeft = 0, boundRight = 0, boundTop = 0, boundBottom = 0;  // limits of the centre
    engine::Transform* target = nullptr;
    float speedFollow = 0;  // fraction of the gap closed per second
    bool isFollowX = false, isFollowY = false;
    engine::Vec3 targetPosition;

    // Each takes a world edge of the view and moves the camera inside it at once if needed.
    void SetBoundLeft(float value);
    void SetBoundRight(float value);
    void SetBoundTop(float value);
    void SetBoundBottom(float value);

protected:
    void FixedUpdate() override;

private:
    float HalfHeight() const;
    float HalfWidth() const;
    void MoveTo(float x, float y);
};

}  // namespace game
