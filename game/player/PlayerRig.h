#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "game/player/PlayerRigLayout.h"

namespace engine {
class Animator;
class AnimatorController;
class SpriteRenderer;
}  // namespace engine

namespace game {

// The player's look: poses the six parts from the motion animator's state (idle, run cycle,
// jump, pole, death) and tints them while the colour animator is "Active" (shield, GoSpecial).
// Sits on the "Look" child at the player's feet; the parts are its children, so they follow the
// body's size and facing.
class PlayerRig : public engine::Behaviour {
public:
    engine::Animator* animator = nullptr;       // the body's: IsGround, SpeedX, SpeedY, Die, Pole
    engine::Animator* animatorColor = nullptr;  // Active
    std::shared_ptr<const PlayerRigLayout> layout;
    std::array<engine::SpriteRenderer*, PlayerRigLayout::kPartCount> parts{};
    float runCycle = 0.32f;  // seconds per stride pair at full speed
    float blinkPeriod = 0.12f;

    // States "Idle", "Run", "Jump", "Pole", "Die" on the body's parameters.
    static std::shared_ptr<const engine::AnimatorController> MotionController();
    // States "Normal" and "Active" on the bool "Active".
    static std::shared_ptr<const engine::AnimatorController> ColorController();

    // Poses the parts for the animators' current states (LateUpdate calls it).
    void Apply();

protected:
    void LateUpdate() override;

private:
    void PoseParts(const PlayerRigLayout::Pose& a, const PlayerRigLayout::Pose& b, float mix,
                   float bob);
    void Tint();
};

}  // namespace game
