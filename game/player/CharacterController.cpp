/*
 * Keeps the player's power state and timers and answers items, hits and death. Items and damage
 * pick a state, SetStateAndSave copies it to GameData, and Reset reads it back from there.
 * StartScale stops game time while Update resizes the body on unscaled time; the shield and
 * invulnerability timers run on game time and so wait for the resize to end. A hit shrinks a
 * larger player and kills a small one, and a fall below y -10 leads to Die, which resets the
 * player and reports the death.
 */
#include "game/player/CharacterController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterCustome.h"
#include "game/player/InputController.h"
#include "game/player/PlayerLinks.h"

namespace game {

using engine::Time;
using engine::Vec3;

namespace {

// Takes a pointer to member, so the clip is read from the controller that exists at the time of
// the call. A SoundController must exist by then.
void PlaySound(engine::AudioClipRef SoundController::*clip) {
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->*clip);
}

void SetBool(engine::Animator* animator, const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

}  // namespace

bool CharacterController::CanFireBullet() const {
    return timeOutBullet <= Time::time - lastTimeFireBullet;
}

void CharacterController::OnEnable() {
    // A stored weapon the template has no projectile for would index past the list.
    int weapon = DataManager::CurrentWeapon();
    if (weapon < 0 || weapon >= static_cast<int>(playerBullets.size())) weapon = 0;
    playerBullet = playerBullets.empty() ? nullptr : playerBullets[weapon];
    Reset();
}

void CharacterController::Reset() {
    timeOutScale = 0;
    isGrowUp = false;
    isDie = false;
    if (bodyCollider) bodyCollider->SetEnabled(true);
    isSaving = true;
    timeOutSaving = 1;
    // The state comes from GameData, not from this object, so whoever wants a different state
    // after the reset must store it there first, as Die does.
    currentState = GameData::playerState;
    if (inputController) inputController->SetMoveDirection(0);
    bool special = currentState == PlayerState::SPECIAL;
    if (characterCustome)
        characterCustome->ChangeCustom(special ? PlayerState::SPECIAL : PlayerState::NORMAL);
    // BIG and SPECIAL share the large size and differ only in their sprites. The size is set
    // before InitPhysics so that the body is initialised at its final scale.
    ApplySize(currentState == PlayerState::NORMAL ? scaleSmall : scaleBig);
    baseObjectController->InitPhysics();
    SetBool(animatorColor, "Active", false);
    SetBool(animator, "Die", false);
    baseObjectController->SetVelocity({0, 0}, true);
    baseObjectController->isUsingPhysics = true;
    baseObjectController->isCheckColidingAbove = true;
    baseObjectController->isCheckColidingBottom = true;
    baseObjectController->isCheckColidingHorizontal = true;
}

void CharacterController::SetVelocity(engine::Vec2 velocity) {
    baseObjectController->SetVelocity(velocity, true);
}

void CharacterController::GoBig() {
    if (Blocked() || currentState != PlayerState::NORMAL) return;
    SetStateAndSave(PlayerState::BIG);
    StartScale(scaleBig);
}

void CharacterController::GoNormal() {
    if (Blocked() || currentState == PlayerState::NORMAL) return;
    SetStateAndSave(PlayerState::NORMAL);
    StartScale(scaleSmall);
    if (characterCustome) characterCustome->ChangeCustom(PlayerState::NORMAL);
}

// Changes no size: ActiveItemBullet calls this only for a BIG player, who already has scaleBig.
void CharacterController::GoSpecial() {
    if (Blocked()) return;
    SetStateAndSave(PlayerState::SPECIAL);
    if (characterCustome) characterCustome->ChangeCustom(PlayerState::SPECIAL);
    isSaving = true;
    timeOutSaving = 0.3f;
    SetBool(animatorColor, "Active", true);
    // Dates the last shot back so that the first one can be fired at once: at time 20 with an
    // interval of 0.5 it becomes 18.5, and 1.5 seconds count as passed.
    lastTimeFireBullet = Time::time - timeOutBullet - 1;
}

void CharacterController::SetStateAndSave(PlayerState state) {
    currentState = state;
    GameData::playerState = state;
}

void CharacterController::StartScale(float target) {
    isGrowUp = true;
    Time::timeScale = 0;
    timeOutScale = timeGrowUp;
    // From 0.5 to 0.65 in 0.5 seconds gives 0.3 per second. The height is measured because x
    // carries the facing sign. With timeGrowUp 0 the speed is 0 and the next StepGrowUp sets the
    // final size directly.
    speedScale = timeGrowUp > 0 ? (target - body->localScale().y) / timeGrowUp : 0;
}

void CharacterController::Update() {
    // Must use unscaled time: StartScale has set timeScale to 0, and a resize on game time would
    // never finish.
    if (isGrowUp) StepGrowUp(Time::unscaledDeltaTime);
    StepTimers(Time::deltaTime);
    if (transform().position().y < -10) Die();
}

void CharacterController::FixedUpdate() {
    // Blocks answer only a rising head.
    if (headBox) headBox->SetEnabled(baseObjectController->vectorUp.y > 0);
}

void CharacterController::StepGrowUp(float unscaledDelta) {
    float f = FacingSign();
    if (timeOutScale > 0) {
        timeOutScale -= unscaledDelta;
        // The facing sign goes on x as well, so a player facing left grows from -0.5 towards -0.65
        // instead of shrinking towards 0.
        body->SetLocalScale(body->localScale() + Vec3{f, 1, 1} * (speedScale * unscaledDelta));
    } else {
        // The steps rarely end exactly on the target; setting the size outright removes the
        // remainder.
        ApplySize(currentState != PlayerState::NORMAL ? scaleBig : scaleSmall);
        // A pause panel opened during the animation keeps the world frozen.
        if (!player_links::IsPaused()) Time::timeScale = 1;
        isGrowUp = false;
        timeOutScale = 0;
    }
    // The scale has changed in either branch, so the body is initialised again after every step.
    baseObjectController->InitPhysics();
}

void CharacterController::StepTimers(float delta) {
    if (isActiveShield && timeOutShield > 0) {
        timeOutShield -= delta;
        if (timeOutShield <= 0) {
            isActiveShield = false;
            timeOutShield = 0;
            // Ends the shield music that ActiveItemShield started.
            player_links::PlayLevelMusic();
            RefreshColor();
        }
    }
    if (isSaving && timeOutSaving > 0) {
        timeOutSaving -= delta;
        if (timeOutSaving <= 0) {
            isSaving = false;
            timeOutSaving = 0;
            RefreshColor();
        }
    }
}

void CharacterController::RefreshColor() {
    // Shield and invulnerability share one colour effect, so when one runs out the effect stays on
    // while the other lasts.
    SetBool(animatorColor, "Active", isActiveShield || isSaving);
}

void CharacterController::ApplySize(float magnitude) {
    // A magnitude of 0.65 facing left gives (-0.65, 0.65, 0.65), so a resize never turns the
    // player round.
    body->SetLocalScale(Vec3{FacingSign(), 1, 1} * magnitude);
}

float CharacterController::FacingSign() const {
    return body->localScale().x < 0 ? -1.0f : 1.0f;
}

void CharacterController::HideHeadBox() {
    StartCoroutine(IEShowHead());
}

engine::Routine CharacterController::IEShowHead() {
    if (!headBox) co_return;
    // The head is marked by its tag for 0.1 seconds; switching the collider off instead would be
    // undone by FixedUpdate, which sets its enabled state on every step.
    headBox->gameObject().tag = "Disable";
    co_await engine::WaitForSeconds(0.1f);
    headBox->gameObject().tag = "Enable";
}

void CharacterController::ActiveItemMushroom() {
    if (Blocked()) return;
    PlaySound(&SoundController::soundItem);
    if (currentState == PlayerState::NORMAL) GoBig();
}

void CharacterController::ActiveItemBullet() {
    if (Blocked()) return;
    PlaySound(&SoundController::soundItem);
    // A NORMAL player only becomes BIG, so it takes two of these items to reach SPECIAL. In
    // SPECIAL the item just plays its sound.
    if (currentState == PlayerState::BIG)
        GoSpecial();
    else if (currentState == PlayerState::NORMAL)
        GoBig();
}

void CharacterController::ActiveItemShield() {
    if (Blocked()) return;
    SoundController* sound = SoundController::Instance();
    sound->PlayMusic(sound->musicShield);
    isActiveShield = true;
    timeOutShield = timeShield;
    SetBool(animatorColor, "Active", true);
}

void CharacterController::ActiveItemLife() {
    player_links::GotLife();
    PlaySound(&SoundController::soundLife);
}

void CharacterController::ActiveItemCoin() {
    player_links::GotCoin();
}

void CharacterController::GoToPipe() {
    player_links::CheckPipe(characterPipeController);
}

void CharacterController::PlaySoundPipe() {
    PlaySound(&SoundController::soundPipe);
}

void CharacterController::FireBullet() {
    if (isAutoMove && !isDie) return;
    if (currentState != PlayerState::SPECIAL) return;
    if (!CanFireBullet()) return;
    // Without a spawn point the shot starts at the player's own position.
    Vec3 muzzle = bulletSpawnPos ? bulletSpawnPos->position() : transform().position();
    player_links::FireProjectile(playerBullet, muzzle, baseObjectController->isMoveRight ? 1 : -1);
    lastTimeFireBullet = Time::time;
    PlaySound(&SoundController::soundFire);
}

void CharacterController::TakeDamage(engine::GameObject* objectGiveDamage) {
    if (isDie || isAutoMove) return;
    // Tested before isSaving, so a shielded player still deals 10 damage to what touches it while
    // invulnerable.
    if (isActiveShield) {
        player_links::DamageEnemy(objectGiveDamage, 10);
        return;
    }
    if (isSaving) return;
    engine::Log::Error("GiveDamage to Player");
    PlaySound(&SoundController::soundTakeDamage);
    // Stays off until IETakeDamage switches it on again after half a second.
    if (bodyCollider) bodyCollider->SetEnabled(false);
    StartCoroutine(IETakeDamage());
    Vec3 at = transform().position();
    // Away from what hurt; an unknown source pushes to the right.
    float away = !objectGiveDamage || at.x >= objectGiveDamage->transform().position().x ? 1 : -1;
    // With speed 4 the push is 2 sideways and 7 upwards; a player at x 3 hit from x 5 is thrown
    // left, and equal positions push right.
    baseObjectController->SetVelocity({baseObjectController->speed * 0.5f * away, 7}, false);
    baseObjectController->numberJumpLeft = 0;
    if (effectHurt) SimplePool::Spawn(effectHurt, at, engine::Quat::Identity(), true);
    // SPECIAL drops straight to NORMAL, without a stop at BIG.
    if (currentState != PlayerState::NORMAL)
        GoNormal();
    else
        KillPlayer();
}

engine::Routine CharacterController::IETakeDamage() {
    isSaving = true;
    timeOutSaving = 0.5f;
    co_await engine::WaitForSeconds(0.5f);
    if (bodyCollider) bodyCollider->SetEnabled(true);
}

void CharacterController::OnStompEnemy() {
    if (!isDie && !isAutoMove) baseObjectController->ForceJump(0.6f, false);
}

// Only begins the death. The reset and the report follow in Die, which Update calls once the
// player is below y -10.
void CharacterController::KillPlayer() {
    SetBool(animator, "Die", true);
    isDie = true;
    baseObjectController->IgnorePhysics();
    if (bodyCollider) bodyCollider->SetEnabled(false);
}

void CharacterController::Die() {
    // Has to come before Reset, which would otherwise restore the old power state. The shield is
    // cleared here because Reset leaves it alone.
    GameData::playerState = PlayerState::NORMAL;
    gameObject().SetActive(false);
    timeOutShield = 0;
    isActiveShield = false;
    Reset();
    PlaySound(&SoundController::soundDie);
    player_links::OnPlayerDie();
}

void CharacterController::RespawnFromSavePoint() {
    // One second of invulnerability covers the return; the power state is not changed.
    isSaving = true;
    timeOutSaving = 1;
    transform().SetPosition(baseObjectController->savePosition);
}

void CharacterController::Pole() {
    SetBool(animator, "Pole", true);
}

void CharacterController::EndPole() {
    SetBool(animator, "Pole", false);
}

}  // namespace game
