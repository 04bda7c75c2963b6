#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

// A chain of fireballs turned by a rotator on its object. Once the activation area has reached
// it, its fireballs are counter-turned every frame so they keep their upright look.
class FireballChain : public engine::Behaviour {
public:
    std::vector<engine::Transform*> child;  // the fireballs
    engine::Vec3 vectorZero;
    bool isMove = false;  // woken

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Update() override;

private:
    void OnTouch(engine::Collider2D& other);
};

}  // namespace game
