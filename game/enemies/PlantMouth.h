#pragma once

#include "engine/core/Component.h"
#include "game/core/IdleAhead.h"

namespace engine {
class Transform;
}

namespace game {

class BaseEnemyController;

// The plant's own box stands where its head peaks, because its body rests on the pipe's mouth
// with it. While the head is down inside the pipe that box is switched off, so a bullet or a
// shell crossing the mouth of a pipe with nothing showing passes over it; a plant that has not
// been woken, or has died, is left as it is.
class PlantMouth : public engine::Behaviour, public IdleAhead {
public:
    BaseEnemyController* plant = nullptr;
    engine::Transform* head = nullptr;
    float hiddenBelow = 0;  // the head's local height under which it is inside the pipe

    // Nothing to do before the plant wakes, which wakes what sleeps on its object.
    bool IsIdleAhead() const override;

protected:
    void LateUpdate() override;
};

}  // namespace game
