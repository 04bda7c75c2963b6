/*
 * Turns animator states into positions, angles and colours for the six parts. The two controllers
 * supply only named states without clips; Apply reads the current name and the time in it, picks
 * one or two poses from the layout, and PoseParts blends them onto the parts. Tint then colours
 * the same parts from the second animator. Everything is set from scratch each time, so no error
 * builds up between frames.
 */
#include "game/player/PlayerRig.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

using engine::AnimatorController;
using Mode = AnimatorController::Mode;

// Built on the first call and shared by all rigs afterwards; it is const because a change would
// reach each of them.
std::shared_ptr<const AnimatorController> PlayerRig::MotionController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        // Starts true so that a new animator stays in Idle instead of falling into Jump before the
        // first ground check.
        c->AddBool("IsGround", true);
        c->AddFloat("SpeedX");
        c->AddFloat("SpeedY");
        c->AddBool("Die");
        c->AddBool("Pole");
        int idle = c->AddState("Idle", nullptr), run = c->AddState("Run", nullptr);
        int jump = c->AddState("Jump", nullptr), pole = c->AddState("Pole", nullptr);
        int die = c->AddState("Die", nullptr);
        const int any = AnimatorController::kAnyState;
        c->AddTransition(any, die).When("Die");
        // Excluding Die keeps the two any-state transitions from competing: with both flags set,
        // only the Die one matches.
        c->AddTransition(any, pole).When("Pole").When("Die", Mode::IfNot);
        c->AddTransition(die, idle).When("Die", Mode::IfNot);
        c->AddTransition(pole, idle).When("Pole", Mode::IfNot);
        for (int grounded : {idle, run})
            c->AddTransition(grounded, jump).When("IsGround", Mode::IfNot);
        c->AddTransition(idle, run).When("SpeedX", Mode::Greater, 0.1f);
        // A speed of exactly 0.1 satisfies neither comparison, so the current state is kept.
        c->AddTransition(run, idle).When("SpeedX", Mode::Less, 0.1f);
        // Landing at a speed of 3 matches this transition and the next one, so the narrower one is
        // added first.
        c->AddTransition(jump, run).When("IsGround").When("SpeedX", Mode::Greater, 0.1f);
        c->AddTransition(jump, idle).When("IsGround");
        return c;
    }();
    return shared;
}

std::shared_ptr<const AnimatorController> PlayerRig::ColorController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->AddBool("Active");
        int normal = c->AddState("Normal", nullptr), active = c->AddState("Active", nullptr);
        c->AddTransition(normal, active).When("Active");
        c->AddTransition(active, normal).When("Active", Mode::IfNot);
        return c;
    }();
    return shared;
}

void PlayerRig::LateUpdate() {
    Apply();
}

void PlayerRig::Apply() {
    // Without a layout the parts keep both their placement and their colour, since Tint is skipped
    // too.
    if (!layout) return;
    static const std::string idle = "Idle";
    // Without an animator the rig holds Idle at time 0, where the breathing offset is 0.
    const std::string& state = animator ? animator->currentStateName() : idle;
    const float t = animator ? animator->stateTime() : 0;
    const float twoPi = 2 * engine::kPi;
    if (state == "Run") {
        // A faster run swings the limbs faster, so the feet keep pace with the ground.
        float speed = animator->GetFloat("SpeedX");
        // With `runCycle` at 0.32, speed 4 gives 1 / 0.32, about 3.1 cycles per second. Speed 1 is
        // raised to half that rate and speed 8 is capped at one and a half times.
        float rate = std::clamp(speed / 4.0f, 0.5f, 1.5f) / runCycle;
        // Maps the sine from -1..1 to 0..1: 0 is fully "run_b", 1 is fully "run_a", and a run
        // begins halfway between them.
        float mix = 0.5f + 0.5f * std::sin(twoPi * rate * t);
        PoseParts(layout->Find("run_b"), layout->Find("run_a"), mix, 0);
    } else if (state == "Jump" || state == "Pole" || state == "Die") {
        const char* pose = state == "Jump" ? "jump" : state == "Pole" ? "pole" : "die";
        PoseParts(layout->Find(pose), layout->Find(pose), 0, 0);
    } else {
        // Breathing: the upper body rises and sinks a little.
        PoseParts(layout->Find("stand"), layout->Find("stand"), 0,
                  0.012f * std::sin(twoPi * t / 1.4f));
    }
    Tint();
}

// Blends linearly: a `mix` of 0.25 takes three quarters of `a` and one quarter of `b`. Angles are
// not wrapped, so halfway between 350 and 10 is 180, not 0.
void PlayerRig::PoseParts(const PlayerRigLayout::Pose& a, const PlayerRigLayout::Pose& b, float mix,
                          float bob) {
    for (int p = 0; p < PlayerRigLayout::kPartCount; ++p) {
        if (!parts[p]) continue;
        const auto& place = layout->parts[p];
        engine::Vec2 move = a[p].move * (1 - mix) + b[p].move * mix;
        float turn = a[p].rotation * (1 - mix) + b[p].rotation * mix;
        bool upper = p == PlayerRigLayout::Head || p == PlayerRigLayout::Body;
        // Parts in front sit nearer the camera; a larger z is drawn first.
        engine::Vec3 at{place.position.x + move.x, place.position.y + move.y + (upper ? bob : 0),
                        -0.01f * place.order};
        engine::Transform& part = parts[p]->transform();
        part.SetLocalPosition(at);
        part.SetLocalEulerAngles({0, 0, turn});
    }
}

void PlayerRig::Tint() {
    engine::Color color = engine::Color::White();
    if (animatorColor && animatorColor->currentStateName() == "Active") {
        // With a period of 0.12, time 0.15 gives phase 1 and the tint, while time 0.3 gives phase
        // 2 and white.
        int phase = static_cast<int>(animatorColor->stateTime() / blinkPeriod);
        if (phase % 2 == 1) color = {1.0f, 0.85f, 0.45f, 0.55f};
    }
    // White is written as well, which is what clears the tint after "Active" ends.
    for (engine::SpriteRenderer* part : parts)
        if (part) part->color = color;
}

}  // namespace game
