#pragma once

#include "engine/core/Math.h"
#include "game/items/BaseItem.h"

namespace game {

// The bullet power-up: rises out of its block, settles back a little and stays there until it is
// taken (it never leaves play by height or border).
class ItemBullet : public BaseItem {
public:
    float timeMoveDefaut = 0.5f;  // seconds of the rise
    float timeMove = 0;
    engine::Vec3 speedMove;  // rise velocity, units/s
    int direction = 1;       // +1 rising, -1 settling

    void OnItemActive(CharacterController* player) override;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
