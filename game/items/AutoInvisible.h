#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/core/GameTypes.h"

namespace game {

// Removes a short-lived effect a fixed time after each activation.
class AutoInvisible : public engine::Behaviour {
public:
    float timeOut = 0;                                    // seconds after activation
    ACTION_INVISIBLE Action = ACTION_INVISIBLE::DISABLE;  // how it leaves
    bool ignoreTimeScale = false;  // count real time, so a frozen world does not hold it

    engine::Routine IEInvisible();

protected:
    void OnEnable() override { StartCoroutine(IEInvisible()); }
};

}  // namespace game
