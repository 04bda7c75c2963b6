#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/IdleAhead.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace game {

class BaseEnemyMove;
class BaseObjectController;
class EnemyHealth;
class StomptableObject;

// Ties an enemy's parts together: it lies dormant where the level put it until the activation
// area touches it, then walks, can be stomped and hurt; when its hit points run out it is thrown
// up and falls through the level, and it leaves play below the fall-out height or far behind the
// view. Every part but the body and the trigger collider is optional.
class BaseEnemyController : public engine::Behaviour, public IdleAhead {
public:
    EnemyHealth* healthController = nullptr;
    BaseObjectController* baseObjectController = nullptr;  // required for dying
    BaseEnemyMove* baseEnemyMove = nullptr;
    StomptableObject* stomptableObject = nullptr;
    engine::Animator* animator = nullptr;         // gets "Die"
    bool isActive = false;                        // woken and alive
    bool isDie = false;                           // died and not reset since
    engine::Vec2 forceDie{1, 5};                  // velocity of the death throw, units/s
    engine::BoxCollider2D* collider2D = nullptr;  // the enemy's own trigger; required

    // Wakes the enemy.
    virtual void Active();
    // Back to the living state: body, walker, detector, collider and animator on.
    virtual void Reset();
    void OnStomptable(int damage, engine::GameObject* objectGiveDamage);
    // Damage that counts only while the enemy is awake.
    void GotDamage(int damage, engine::GameObject* objectGiveDamage);
    virtual void Die(engine::GameObject* objectGiveDamage);
    // Dormant, it stands still until the activation area wakes it (Active wakes it here too).
    bool IsIdleAhead() const override { return !isActive; }

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Awake() override;
    void Update() override;
    void SetPartsEnabled(bool enabled);

private:
    void OnTouch(engine::Collider2D& other);
};

}  // namespace game
