/*
 * Runs three independent countdowns on top of the base enemy: one for shots, one for jumps and one
 * that alternates walks and pauses. Reset draws the first waiting times, and each action draws its
 * next one from its range. Movement goes through baseObjectController, whose isMoveRight also aims
 * the bullets.
 */
#include "game/enemies/BossController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

float BossController::RandomIn(engine::Vec2 range) {
    return engine::Random::Range(range.x, range.y);
}

void BossController::Awake() {
    BaseEnemyController::Awake();
    if (baseObjectController)
        baseObjectController->OnCollidingVertical.Add([this] { OnCollidingVertical(); });
}

void BossController::Reset() {
    BaseEnemyController::Reset();
    timeOutFire = RandomIn(rangeFirerate);
    timeOutJump = RandomIn(rangeTimeJump);
    // isMove starts out false, so a boss woken for the first time pauses this long before it
    // walks.
    timeOutMove = RandomIn(rangeTimeOutMove);
}

void BossController::Update() {
    BaseEnemyController::Update();
    // The base Update may just have deactivated the boss, so this check must follow it.
    if (!isActive || isDie || !gameObject().activeInHierarchy()) return;
    const float dt = engine::Time::deltaTime;
    UpdateFire(dt);
    UpdateJump(dt);
    UpdateWalk(dt);
}

// Fires on the update after the timer runs out: with 0.01 s left and a step of 0.02 it drops to
// -0.01, and the next call shoots.
void BossController::UpdateFire(float dt) {
    if (timeOutFire > 0)
        timeOutFire -= dt;
    else
        Fire();
}

void BossController::UpdateJump(float dt) {
    if (timeOutJump > 0) {
        timeOutJump -= dt;
        return;
    }
    // Refused in mid-air (no jump left until it lands), and the timer still starts again.
    if (baseObjectController) baseObjectController->StartJump();
    timeOutJump = RandomIn(rangeTimeJump);
}

void BossController::UpdateWalk(float dt) {
    if (isMove) {
        if (timeMove > 0)
            timeMove -= dt;
        else
            StopMove();
    } else if (timeOutMove > 0) {
        timeOutMove -= dt;
    } else {
        StartMove();
    }
}

void BossController::Fire() {
    auto* bullet = SimplePool::Spawn<BossBullet>(bossBullet);
    timeOutFire = RandomIn(rangeFirerate);
    if (bullet) {
        // The spawn puts the bullet at the world origin, so it is moved before Init launches it.
        if (bulletSpawnPos) bullet->transform().SetPosition(bulletSpawnPos->position());
        const bool right = baseObjectController && baseObjectController->isMoveRight;
        bullet->Init(right ? 1 : -1);
    }
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundBossBullet);
}

int BossController::DirectionToPlayer() const {
    GamePlayController* rules = GamePlayController::Instance();
    CharacterController* player = rules ? rules->characterController : nullptr;
    // Without a player the current facing is kept; otherwise a boss at x 8 with the player at x 5
    // gets -1, as it does when both x are equal.
    if (!player) return baseObjectController && baseObjectController->isMoveRight ? 1 : -1;
    return transform().position().x < player->transform().position().x ? 1 : -1;
}

void BossController::StartMove() {
    timeMove = RandomIn(rangeTimeMove);
    if (baseObjectController) baseObjectController->SetMoveDirection(DirectionToPlayer());
    isMove = true;
}

void BossController::StopMove() {
    timeOutMove = RandomIn(rangeTimeOutMove);
    if (baseObjectController) {
        // Face the player, then stand: direction 0 keeps the facing the turn gave.
        baseObjectController->SetMoveDirection(DirectionToPlayer());
        baseObjectController->SetMoveDirection(0);
        baseObjectController->vectorSpeed.x = 0;
    }
    isMove = false;
}

void BossController::OnCollidingVertical() {
    // A direction of 0 stays 0 when negated, so a standing boss is not set walking by this.
    if (baseObjectController)
        baseObjectController->SetMoveDirection(-baseObjectController->direction);
}

void BossController::KillBoss() {
    if (healthController) healthController->TakeDamage(10, nullptr);
}

}  // namespace game
