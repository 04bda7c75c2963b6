#pragma once

#include "game/player/BasePlayerBullet.h"

namespace engine {
class Transform;
}

namespace game {

// The boomerang: flies out for half its life, back for the other half, spinning; its life ends
// about where it started, silently.
class PlayerBoomerang : public BasePlayerBullet {
public:
    float timeOutMove = 0;                 // time left before the next reversal
    engine::Transform* body = nullptr;     // the spinning picture
    engine::Vec3 speedRotate{0, 0, -720};  // degrees per second about each axis
    int dir = 0;                           // current flight direction
    engine::Vec3 vectorSpeed;              // velocity

    void Init(int direction) override;
    // The effect only when it hit something; the end of its life leaves nothing.
    void DestroyBullet(bool byCollision) override;

protected:
    void Update() override;
};

}  // namespace game
