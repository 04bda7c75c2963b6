#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace game {

// A contact that deals 10 damage to each enemy entering it, once per contact: only the last
// enemy damaged is remembered until it leaves.
class GiveDamageToEnemy : public engine::Behaviour {
public:
    engine::GameObject* objectTakeDamage = nullptr;  // damaged last and still touching

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void OnDisable() override { objectTakeDamage = nullptr; }

private:
    void OnTouch(engine::Collider2D& other);
};

}  // namespace game
