#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Spins its object about the vertical axis at 100 degrees a second (a coin seen edge-on).
class Rotate : public engine::Behaviour {
public:
    engine::Vec3 angle;  // the object's world rotation angles, degrees

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
