#pragma once

#include "engine/core/Component.h"

namespace game {

class CharacterController;

// A pickup: the player's body touching it collects it once; it goes back to the pool before its
// effect runs. It also leaves play below the fall-out height or far behind the view.
class BaseItem : public engine::Behaviour {
public:
    // A contact with the item's trigger area.
    virtual void GotHit(engine::Collider2D& collider);
    // The item's effect on the player who took it; the base does nothing.
    virtual void OnItemActive(CharacterController* player) {}

    void OnTriggerEnter2D(engine::Collider2D& other) override { GotHit(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { GotHit(other); }

protected:
    void OnEnable() override { isCollidingPlayer = false; }
    void Update() override { LeavePlayIfOut(); }
    // Back to the pool when out of play; true if it went.
    bool LeavePlayIfOut();

    bool isCollidingPlayer = false;  // collected since the last activation
};

}  // namespace game
