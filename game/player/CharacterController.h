#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/core/GameTypes.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class BaseObjectController;
class CharacterCustome;
class CharacterPipeController;
class InputController;

// The player: power states with the animated grow and shrink (the world stands still meanwhile),
// the shield, short spells of invulnerability, damage and death, respawn at the last safe
// position, the effects of items, firing and the head box that hits blocks from below. Movement
// is the kinematic body; the look is CharacterCustome and the rig.
class CharacterController : public engine::Behaviour {
public:
    PlayerState currentState = PlayerState::NORMAL;  // mirrored into GameData::playerState
    engine::Transform* body = nullptr;  // its local scale is the size (and the facing in x)
    BaseObjectController* baseObjectController = nullptr;
    CharacterPipeController* characterPipeController = nullptr;  // null until pipes exist
    CharacterCustome* characterCustome = nullptr;
    InputController* inputController = nullptr;
    engine::Collider2D* bodyCollider = nullptr;  // off while hurt or dying
    engine::Collider2D* headBox = nullptr;       // on "PlayerHead"; on only while rising
    bool isGrowUp = false;
    float timeGrowUp = 0;  // seconds of unscaled time per grow or shrink
    float timeOutScale = 0;
    float scaleSmall = 0.5f;
    float scaleBig = 0.65f;
    float speedScale = 0;  // scale change per unscaled second; negative while shrinking
    bool isDie = false;
    bool isAutoMove = false;  // scripted movement (pipe, pole, level end) owns the player
    bool isActiveShield = false;
    float timeShield = 0;  // seconds
    float timeOutShield = 0;
    bool isSaving = false;  // invulnerable
    float timeOutSaving = 0;
    engine::Animator* animator = nullptr;       // "Die", "Pole"
    engine::Animator* animatorColor = nullptr;  // "Active"
    const engine::Template* effectHurt = nullptr;
    // One projectile template per weapon number the shop can store.
    std::vector<const engine::Template*> playerBullets;
    const engine::Template* playerBullet = nullptr;  // chosen on activation
    engine::Transform* bulletSpawnPos = nullptr;
    float timeOutBullet = 0;        // seconds between two shots
    double lastTimeFireBullet = 0;  // game time of the last shot

    // The shot interval has passed since the last shot.
    bool CanFireBullet() const;

    // Back to a living, standing player in the stored power state; keeps shield and isAutoMove.
    void Reset();
    void SetVelocity(engine::Vec2 velocity);
    void GoBig();
    void GoSpecial();
    void GoNormal();
    void HideHeadBox();
    engine::Routine IEShowHead();
    void ActiveItemMushroom();
    void ActiveItemBullet();
    void ActiveItemShield();
    void ActiveItemLife();
    void ActiveItemCoin();
    // Enters the pipe under the player, if the pipe detector knows one.
    void GoToPipe();
    void PlaySoundPipe();
    void FireBullet();
    // A hurting contact from `objectGiveDamage` (its x decides the knock-back direction).
    void TakeDamage(engine::GameObject* objectGiveDamage);
    engine::Routine IETakeDamage();
    // Bounce off a stomped enemy: a forced jump at 60 % that leaves one air jump.
    void OnStompEnemy();
    void KillPlayer();
    void Die();
    void RespawnFromSavePoint();
    void Pole();
    void EndPole();

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void StartScale(float target);
    void StepGrowUp(float unscaledDelta);
    void StepTimers(float delta);
    void SetStateAndSave(PlayerState state);
    void RefreshColor();
    void ApplySize(float magnitude);
    float FacingSign() const;
    bool Blocked() const { return isDie && isAutoMove; }
};

}  // namespace game
