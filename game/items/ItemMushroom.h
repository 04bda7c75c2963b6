#pragma once

#include "game/items/BaseItemMove.h"

namespace game {

// The mushroom: makes a small player big.
class ItemMushroom : public BaseItemMove {
public:
    void OnItemActive(CharacterController* player) override;
};

}  // namespace game
