/*
 * Slides the flag for timeMoveFlag seconds once the pole is grabbed; Active starts the countdown
 * and Update spends it.
 */
#include "game/items/FinishPointController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/SoundController.h"

namespace game {

void FinishPointController::Active() {
    world().Wake(*this);
    // Nothing here clears this again, so IsIdleAhead stays false after the slide.
    isActive = true;
    timeOut = timeMoveFlag;
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(sound->soundPole);
}

void FinishPointController::HideBlock() {
    if (block) block->SetActive(false);
}

void FinishPointController::Update() {
    if (!isActive || timeOut <= 0 || !flag) return;
    const float dt = engine::Time::deltaTime;
    timeOut -= dt;
    flag->SetPosition(flag->position() + vectorSpeed * dt);
}

}  // namespace game
