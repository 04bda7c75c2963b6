/*
 * Files an object's sleepable parts under its x position, then wakes them by sweeping ahead of the
 * view: an edge at 10 sweeps to 16.
 */
#include "game/level/LevelSleep.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "game/core/IdleAhead.h"

namespace game {

void LevelSleep::Add(engine::GameObject& object) {
    const float x = object.transform().position().x;
    animators_.clear();
    object.GetComponentsInChildren(animators_);
    for (engine::Animator* animator : animators_)
        if (animator->enabled() && animator->OnlyTimeChangesIt()) sleepers_.Sleep(*animator, x);
    // Unlike the animators, idle components are looked for on the object itself, not on its
    // children.
    for (const auto& component : object.components()) {
        auto* idle = dynamic_cast<IdleAhead*>(component.get());
        if (!idle || !idle->IsIdleAhead()) continue;
        if (auto* b = component->AsBehaviour()) sleepers_.Sleep(*b, x);
    }
}

void LevelSleep::Follow(float x) {
    sleepers_.SweepTo(x + kWakeAhead);
}

}  // namespace game
