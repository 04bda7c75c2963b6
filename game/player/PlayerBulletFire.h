#pragma once

#include "game/player/BasePlayerBullet.h"

namespace game {

// The fire bolt: flies straight ahead at constant speed.
class PlayerBulletFire : public BasePlayerBullet {
public:
    engine::Vec3 vectorSpeed;  // velocity

    void Init(int direction) override;

protected:
    void Update() override;
};

}  // namespace game
