#pragma once

#include "engine/core/Component.h"

namespace game {

class BaseObjectController;

// The bare walker: turns its body around at walls and leaves its speed alone (items that roll
// along the ground use it).
class BaseObjectMove : public engine::Behaviour {
public:
    BaseObjectController* baseObjectController = nullptr;

    void OnCollidingVertical();
    void OnCollidingBottom() {}

protected:
    void Awake() override;
};

}  // namespace game
