#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseObjectController;
class StomptableObject;

// A turtle's shell: rests until the player touches it, then slides away from the player,
// turning at walls and knocking out every enemy in its way. From 0.3 s after a kick it hurts the
// player too; landing on it stops it.
class TurtleShield : public engine::Behaviour {
public:
    StomptableObject* stomptableObject = nullptr;
    BaseObjectController* baseObjectController = nullptr;
    float speedMove = 7;                          // sliding speed, units/s
    engine::BoxCollider2D* collider2D = nullptr;  // the shell's trigger
    engine::Vec2 forceDie{1, 5};                  // kept with the shell's tuning; unused
    bool isMoving = false;                        // kicked and sliding
    bool isActive = false;                        // slid long enough to hurt the player

    // Brings the shell to rest where it is; runs on every activation too.
    void Reset();
    void OnStomptable(int damage, engine::GameObject* source);
    // A wall ahead: slide back the other way.
    void OnCollingVertical();
    void OnCollidingObject(engine::Collider2D& other);
    engine::Routine IEEnableCollider();

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnCollidingObject(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnCollidingObject(other); }

protected:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void Update() override;

private:
    void Kick(engine::Collider2D& player);
    void LeavePlay();
};

}  // namespace game
