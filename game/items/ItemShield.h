#pragma once

#include "game/items/BaseItemMove.h"

namespace game {

// The shield: for a while the player hurts what touches it.
class ItemShield : public BaseItemMove {
public:
    void OnItemActive(CharacterController* player) override;
};

}  // namespace game
