#pragma once

#include "game/items/BaseItemMove.h"

namespace game {

// The extra life.
class ItemLife : public BaseItemMove {
public:
    void OnItemActive(CharacterController* player) override;
};

}  // namespace game
