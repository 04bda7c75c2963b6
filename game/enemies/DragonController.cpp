/*
 * Takes the dragon through three stages: asleep until something on the ActiveMonster layer touches
 * it, then flying and dropping balls, then falling once its health signals death. Update picks the
 * stage each frame. While alive, movement and the ball timer run side by side, so balls keep
 * coming during a race as well.
 */
#include "game/enemies/DragonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/core/SimplePool.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/physics/PlayArea.h"
#include "game/player/CharacterController.h"

namespace game {

void DragonController::Awake() {
    if (healthController)
        healthController->OnDie.Add([this](engine::GameObject* source) { Die(source); });
}

void DragonController::OnTouch(engine::Collider2D& other) {
    if (isActive) return;
    if (other.gameObject().layer != engine::Layers::NameToLayer("ActiveMonster")) return;
    Active();
}

void DragonController::Active() {
    isDie = false;
    isActive = true;
    timeDelay = fireRate;
    timeMoveNormal = timeMoveNormalDefault;
    FaceDirection();
}

void DragonController::Update() {
    if (!isActive) return;
    const float dt = engine::Time::deltaTime;
    if (isDie) return UpdateDie(dt);
    // Looked up on demand; until a player is found the dragon neither moves nor counts down to a
    // ball.
    if (!characterController) {
        if (GamePlayController* rules = GamePlayController::Instance())
            characterController = rules->characterController;
        if (!characterController) return;
    }
    Move(characterController->transform().position().x, dt);
    UpdateSpikeBall(dt);
}

void DragonController::UpdateDie(float dt) {
    // Moved by the mean of the speeds before and after the frame's gravity: the same fall at
    // every frame time.
    engine::Vec3 step = vectorDie * dt;
    // The step above was taken from the old velocity, so this order matters. With gravity -10 and
    // dt 0.1, the first two frames move it -0.05 and -0.15, the same -0.2 that a single frame of
    // 0.2 s gives.
    vectorDie.y += gravity * dt;
    step.y += 0.5f * gravity * dt * dt;
    transform().Translate(step);
    if (transform().position().y < PlayArea::kFallOutHeight) gameObject().SetActive(false);
}

// A race starts only when the player is more than distanceMoveFast to the right, and ends on
// drawing level, not on coming back within that distance. With 6 and a player standing at 20, it
// starts below 14 and runs until 20.
void DragonController::Move(float playerX, float dt) {
    const float x = transform().position().x;
    if (isMoveFast) {
        if (x >= playerX) {
            isMoveFast = false;
            // The race forced the right-facing scale, so the patrol's own facing has to be
            // restored.
            FaceDirection();
        } else {
            transform().Translate(speedMoveFast * dt);
        }
        return;
    }
    if (x < playerX - distanceMoveFast) {
        isMoveFast = true;
        transform().SetLocalScale(scaleRight);
    }
    Patrol(dt);
}

// The frame that finds the leg used up only turns the dragon round; movement resumes on the next
// one.
void DragonController::Patrol(float dt) {
    if (timeMoveNormal > 0) {
        timeMoveNormal -= dt;
        transform().Translate(speedMoveNormal * (static_cast<float>(direction) * dt));
        return;
    }
    timeMoveNormal = timeMoveNormalDefault;
    direction = -direction;
    FaceDirection();
}

void DragonController::UpdateSpikeBall(float dt) {
    if (timeDelay > 0) {
        timeDelay -= dt;
        // With a fireRate of 4 the ball appears after about 3 s and is held for the last second.
        // The flag keeps the trigger from being set again on each of those frames.
        if (timeDelay < 1 && !isSpawnMonster) {
            if (animator) animator->SetTrigger("Hold");
            ShowHeldBall(true);
            isSpawnMonster = true;
        }
        return;
    }
    isSpawnMonster = false;
    timeDelay = fireRate;
    if (animator) animator->SetTrigger("Drop");
    ShowHeldBall(false);
    engine::GameObject* ball = SimplePool::Spawn(spikeBall);
    if (ball && spikeBallPos) ball->transform().SetPosition(spikeBallPos->position());
}

void DragonController::Die(engine::GameObject*) {
    // isActive stays set, because Update returns before reaching the fall without it.
    isDie = true;
    // Falling dead through the level it must not hurt the player it passes.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    if (animator) animator->SetTrigger("Die");
    vectorDie.x = 0;
    vectorDie.y = 0;
    ShowHeldBall(false);
}

void DragonController::FaceDirection() {
    transform().SetLocalScale(direction == 1 ? scaleRight : scaleLeft);
}

void DragonController::ShowHeldBall(bool shown) {
    if (spikeBallPos) spikeBallPos->gameObject().SetActive(shown);
}

}  // namespace game
