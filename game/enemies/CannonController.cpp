/*
 * Counts down between shots while switched on and, when the time is used up, takes a bullet from
 * the pool, moves it to the muzzle and launches it toward the player's side. Trigger contacts
 * switch the cannon on through WakeUp; while it is off, Update leaves the countdown alone, and
 * Active refills it.
 */
#include "game/enemies/CannonController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/enemies/BulletCannon.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"

namespace game {

void CannonController::Active() {
    isActive = true;
    timeOut = timeSpawnBullet;
}

// Stay contacts keep arriving, so only the first may call Active; refilling timeOut on each one
// would hold off the shot.
void CannonController::WakeUp() {
    if (!isActive) Active();
}

void CannonController::Update() {
    if (!isActive) return;
    if (timeOut > 0) {
        timeOut -= engine::Time::deltaTime;
        return;
    }
    timeOut = timeSpawnBullet;
    Shoot();
}

void CannonController::Shoot() {
    auto* bullet = SimplePool::Spawn<BulletCannon>(bulletTemplate);
    if (bullet && bulletSpawnPos) bullet->transform().SetPosition(bulletSpawnPos->position());
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundCannon);
    GamePlayController* rules = GamePlayController::Instance();
    CharacterController* player = rules ? rules->characterController : nullptr;
    // A player exactly level with the cannon (or none at all) is fired at leftwards.
    const bool right = player && transform().position().x < player->transform().position().x;
    if (engine::GameObject* effect = right ? effectRight : effectLeft) effect->SetActive(true);
    if (bullet) bullet->StartMove(right ? 1 : -1);
}

}  // namespace game
