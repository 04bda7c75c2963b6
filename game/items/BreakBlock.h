#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// One fragment of a shattered brick: flies off at its built speed and falls.
class BreakBlock : public engine::Behaviour {
public:
    engine::Vec2 speed;   // units/s
    float gravity = -15;  // units/s²
    engine::Vec2 originSpeed;

protected:
    void Awake() override { originSpeed = speed; }
    void OnEnable() override { speed = originSpeed; }
    void Update() override;
};

}  // namespace game
