#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Template;
}

namespace game {

class BaseObjectController;

// What the player shoots: lives `timeLife` seconds, deals 1 damage to the first enemy it
// touches and ends at any contact its layer reports.
class BasePlayerBullet : public engine::Behaviour {
public:
    BaseObjectController* baseObjectController = nullptr;  // the bouncing ball's body only
    int timeLife = 5;                                      // seconds
    float speed = 6;                                       // units/s
    float timeOut = 0;                                     // life left, seconds
    bool isDestroy = false;                                // ended; later contacts are ignored
    const engine::Template* effectDestroy = nullptr;       // optional
    bool usingScale = true;                                // mirror to face the flight
    engine::Vec3 scaleRight{1, 1, 1};
    engine::Vec3 scaleLeft{-1, 1, 1};

    // Called right after the spawn at the muzzle: 1 flies right, -1 left.
    virtual void Init(int direction);
    // Ends the projectile; `byCollision` tells a contact from the end of its life.
    virtual void DestroyBullet(bool byCollision);

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnContact(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnContact(other); }

protected:
    void Update() override { BaseStep(); }
    // Fall-out and life time; subclasses call it from their own step.
    void BaseStep();
    void SpawnEffect();

private:
    void OnContact(engine::Collider2D& other);
};

}  // namespace game
