#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;
class EnemyHealth;

// The dragon hovering over a level: patrols back and forth, races after a player who gets too
// far ahead of it, and every `fireRate` seconds holds up and drops a spike ball that turns into
// a walking enemy where it lands. Once its hit points are gone it falls out of the level.
class DragonController : public engine::Behaviour {
public:
    EnemyHealth* healthController = nullptr;             // required
    CharacterController* characterController = nullptr;  // taken from the rules on first need
    float fireRate = 4;                                  // seconds between spike balls
    float timeDelay = 0;                                 // seconds left until the next drop
    engine::Transform* spikeBallPos = nullptr;           // the held ball, shown while holding
    const engine::Template* spikeBall = nullptr;
    engine::Animator* animator = nullptr;   // required; gets "Hold", "Drop", "Die"
    float distanceMoveFast = 6;             // how far the player may get ahead, units
    float distanceStopMoveFast = 0;         // kept with the dragon's tuning; unused
    float timeMoveNormalDefault = 2;        // seconds of each patrol leg
    float timeMoveNormal = 0;               // seconds left in the leg
    engine::Vec3 speedMoveNormal{1, 0, 0};  // patrol velocity for direction +1
    engine::Vec3 speedMoveFast{5, 0, 0};    // racing velocity
    bool isDie = false;
    bool isActive = false;
    bool isSpawnMonster = false;  // a ball is held for the coming drop
    bool isMoveFast = false;
    int direction = 1;  // patrol direction
    engine::Vec3 scaleLeft{-1, 1, 1};
    engine::Vec3 scaleRight{1, 1, 1};
    engine::Vec3 vectorDie;  // falling velocity once dead
    float gravity = -10;

    void Active();
    void Die(engine::GameObject* source);

    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTouch(other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { OnTouch(other); }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTouch(engine::Collider2D& other);
    void UpdateDie(float dt);
    void Move(float playerX, float dt);
    void Patrol(float dt);
    void UpdateSpikeBall(float dt);
    void FaceDirection();
    void ShowHeldBall(bool shown);
};

}  // namespace game
