#pragma once

#include "engine/core/Component.h"

namespace game {

class BaseEnemyController;

// A trigger that hurts the player's body on contact, on every physics step the contact lasts
// (the player's invulnerability decides whether a repeat hurts).
class GiveDamageToPlayer : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Awake() override;

private:
    void OnTouch(engine::Collider2D& other);
    // The enemy this contact belongs to, if any: a dead one hurts no one, also through a
    // contact on a part of it that stays switched on (the plant's head).
    BaseEnemyController* owner_ = nullptr;
    // Layer names are set once at start-up, before any level object is made; a touch repeats
    // on every step, so the name is looked up once.
    int playerLayer_ = -1;
};

}  // namespace game
