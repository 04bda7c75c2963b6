#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Turns its object at a steady rate about each axis, optionally on real time so it keeps
// turning while the world is frozen.
class AutoRotation : public engine::Behaviour {
public:
    engine::Vec3 speedRotate;      // degrees per second about x, y and z
    bool ignoreTimescale = false;  // turn on unscaled time

protected:
    void Update() override;
};

}  // namespace game
