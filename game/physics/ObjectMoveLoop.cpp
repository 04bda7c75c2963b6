/*
 * Active, called directly or through a touch from the ActiveMonster layer, starts a cycle that
 * Update drives: wait out timeOut, fly under gravity, and on dropping below startPos return there
 * for another pause. startPos is recorded once, so a later wake launches from the same place.
 */
#include "game/physics/ObjectMoveLoop.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "game/core/SoundController.h"
#include "game/physics/PlayArea.h"

namespace game {

void ObjectMoveLoop::OnTouch(engine::Collider2D& other) {
    if (isMove) return;
    if (other.gameObject().layer != engine::Layers::NameToLayer("ActiveMonster")) return;
    Active();
}

void ObjectMoveLoop::Init() {
    isInit = true;
    startPos = transform().position();
}

void ObjectMoveLoop::Active() {
    if (!isInit) Init();
    isMove = true;
    if (animator) animator->SetEnabled(true);
    timeOut = delayStart;
    ResetMove();
}

void ObjectMoveLoop::ResetMove() {
    transform().SetPosition(startPos);
    vectorSpeed.x = startSpeed.x;
    vectorSpeed.y = startSpeed.y;
    isPlaySound = false;
    RotateInMove();
}

void ObjectMoveLoop::RotateInMove() {
    // atan2 gives radians, turned here into degrees: a speed of (3, 3) faces 45 before
    // offsetAngle.
    angle.z = std::atan2(vectorSpeed.y, vectorSpeed.x) * 57.29578f + offsetAngle;
    if (body) body->SetLocalEulerAngles(angle);
}

void ObjectMoveLoop::Update() {
    if (!isMove) return;
    const float dt = engine::Time::deltaTime;
    if (timeOut > 0) {
        timeOut -= dt;
        // Checked only during a pause, so a leap under way finishes before the object is switched
        // off.
        if (PlayArea::IsBehindLeftBorder(transform().position().x)) gameObject().SetActive(false);
        return;
    }
    if (PlaySoundOnStart && !isPlaySound) {
        SoundController* sound = SoundController::Instance();
        sound->PlaySound(sound->soundFireball);
        isPlaySound = true;
    }
    // The mean of the speeds before and after the frame's gravity: the same leap at every
    // frame time.
    engine::Vec3 step = vectorSpeed * dt;
    vectorSpeed.y += gravity * dt;
    // step already holds the old speed's travel, so this adds gravity's share alone: -10 over 0.1
    // s gives -0.05.
    step.y += 0.5f * gravity * dt * dt;
    transform().SetPosition(transform().position() + step);
    RotateInMove();
    if (transform().position().y < startPos.y) {
        timeOut = timeDelay;
        ResetMove();
    }
}

}  // namespace game
