#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// An enemy's hit points: the one way damage reaches an enemy. Refilled on every activation of
// its object; every hit that leaves it at or below zero tells the subscribers.
class EnemyHealth : public engine::Behaviour {
public:
    int numberHealth = 1;                  // hit points on activation
    int currentHealth = 0;                 // may go below zero
    engine::Animator* animator = nullptr;  // optional; gets "TakeDamage"
    // Raised with the damaging object (may be null) on each hit that leaves no hit points.
    engine::Signal<engine::GameObject*> OnDie;

    void TakeDamage(int damage, engine::GameObject* objectGiveDamage);

protected:
    void OnEnable() override { currentHealth = numberHealth; }
};

}  // namespace game
