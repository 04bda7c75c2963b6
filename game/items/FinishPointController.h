#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/IdleAhead.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The pole and flag at the end of a level. Grabbing the pole slides the flag down for a while;
// reaching the pole's foot removes the wall that kept the player from passing the pole.
class FinishPointController : public engine::Behaviour, public IdleAhead {
public:
    engine::Transform* flag = nullptr;
    float timeMoveFlag = 0;               // seconds the flag slides
    engine::Vec3 vectorSpeed;             // flag velocity, units per second
    float timeOut = 0;                    // seconds of sliding left
    bool isActive = false;                // the pole has been grabbed
    engine::GameObject* block = nullptr;  // removed when the player reaches the pole's foot

    // Starts (or restarts, from where the flag is) the slide, with the pole sound.
    void Active();
    // Until grabbed it has nothing to do (and Active wakes it).
    bool IsIdleAhead() const override { return !isActive; }
    void HideBlock();

protected:
    void Update() override;
};

}  // namespace game
