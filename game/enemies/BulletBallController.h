#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// Spins a picture continuously (a spinning ball or shot).
class BulletBallController : public engine::Behaviour {
public:
    engine::Transform* body = nullptr;  // what is spun
    engine::Vec3 speedRotate;           // degrees per second about each axis

protected:
    void Update() override;
};

}  // namespace game
