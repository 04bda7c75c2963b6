#pragma once

#include <vector>

#include "engine/core/Sleepers.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

// Level objects far ahead of the view sleep until it nears them: coins, blocks, enemies not yet
// woken and looping animations would otherwise check or play every frame where no one sees them,
// and a long level would cost more a frame than a short one. A woken animation catches up at once.
// Only what stands still until something reaches it sleeps; whatever can reach it earlier (a head
// hitting a block, the activation area or a script waking an enemy) wakes it as well. The enemy
// activation area is untouched: trigger contacts do not sleep.
class LevelSleep {
public:
    // How far past the view's right edge objects wake, units: more than the activation area
    // reaches beyond the view and a long frame's scroll, so nothing wakes late.
    static constexpr float kWakeAhead = 6;

    // Puts to sleep what of `object` (a level object or enemy just placed) may sleep.
    void Add(engine::GameObject& object);
    // The view's right edge is at `x`: wakes what lies up to kWakeAhead past it.
    void Follow(float x);
    size_t sleeping() const { return sleepers_.count(); }

private:
    engine::Sleepers sleepers_;
    std::vector<engine::Animator*> animators_;  // scratch
};

}  // namespace game
