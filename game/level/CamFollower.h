#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace game {

// Keeps its object level with the camera horizontally (a background that travels with the
// view); its height and depth stay as the scene put them.
class CamFollower : public engine::Behaviour {
public:
    engine::Camera* cam = nullptr;  // the main camera, found on first use
    engine::Vec3 position;          // own position; only x changes

protected:
    void Start() override;
    // After the camera has moved this frame, so the background never lags a frame behind.
    void LateUpdate() override;
};

}  // namespace game
