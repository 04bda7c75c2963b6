#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

// A cannon that fires at the player, at a fixed interval, while anything is inside its range
// (the layers its trigger meets decide what counts).
class CannonController : public engine::Behaviour {
public:
    const engine::Template* bulletTemplate = nullptr;  // a BulletCannon template
    engine::Transform* bulletSpawnPos = nullptr;
    float timeSpawnBullet = 2.5f;               // seconds between shots, and before the first
    engine::GameObject* effectLeft = nullptr;   // muzzle effect when firing left
    engine::GameObject* effectRight = nullptr;  // muzzle effect when firing right
    float timeOut = 0;                          // seconds left until the next shot
    bool isActive = false;                      // firing

    void Active();
    void Deactive() { isActive = false; }

    void OnTriggerEnter2D(engine::Collider2D&) override { WakeUp(); }
    void OnTriggerStay2D(engine::Collider2D&) override { WakeUp(); }
    // With several colliders inside, one leaving is enough to stop it until the next stay.
    void OnTriggerExit2D(engine::Collider2D&) override { isActive = false; }

protected:
    void Update() override;

private:
    void WakeUp();
    void Shoot();
};

}  // namespace game
