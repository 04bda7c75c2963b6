#pragma once

#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/items/BaseItem.h"

namespace game {

class BaseObjectController;

// A pickup that rises out of its block with its body off (passing through anything, a low
// ceiling included), then travels along the ground on its body.
class BaseItemMove : public BaseItem {
public:
    BaseObjectController* baseObjectController = nullptr;
    float timeMoveDefaut = 0.5f;  // seconds of the rise
    float timeMove = 0;
    engine::Vec3 speedMove;  // rise velocity, units/s
    bool isMove = false;     // rising

    // Hands the item to its body; the collision checks come back 0.1 s later.
    engine::Routine IEEnablePhysics();

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetChecks(bool on);
};

}  // namespace game
