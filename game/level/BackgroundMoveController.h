#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
struct Material;
}  // namespace engine

namespace game {

// Scrolls the repeating picture of the background on its object as the camera moves, which
// gives the two background layers their depth.
class BackgroundMoveController : public engine::Behaviour {
public:
    float speedMove = 0;  // texture widths per unit of camera movement
    float camPos = 0;     // camera x at the last update
    engine::Camera* cam = nullptr;
    engine::Vec2 offset;                   // texture offset, x kept in [0, 1)
    engine::Material* material = nullptr;  // this object's own background material

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace game
