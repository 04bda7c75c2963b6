#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace game {

class BaseObjectController;

// A spring that throws the player high: a touch starts the press animation and lets the player
// sink into the spring; the animation's event calls PumpUp, which launches the player.
class SpringController : public engine::Behaviour {
public:
    static constexpr float kTimeDisableBox = 0.5f;  // seconds the spring is open
    static constexpr float kPumpUpPercent = 1.5f;   // of the body's jump speed

    engine::Animator* animator = nullptr;  // receives "Active"
    engine::BoxCollider2D* box = nullptr;  // what the player stands on; off while it fires
    BaseObjectController* objectController = nullptr;  // the body of the last player touching

    // Launches the last player (the press animation calls it; nobody else does).
    void PumpUp();
    engine::Routine IEDisableBox();

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
};

}  // namespace game
