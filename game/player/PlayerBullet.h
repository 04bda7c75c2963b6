#pragma once

#include "game/player/BasePlayerBullet.h"

namespace game {

// The bouncing ball: a kinematic body that hops on every landing and turns back at walls.
class PlayerBullet : public BasePlayerBullet {
public:
    void Init(int direction) override;

protected:
    void Awake() override;
};

}  // namespace game
