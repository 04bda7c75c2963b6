#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// The coin that pops out of a hit block: counted the moment it appears, it rises, falls back the
// same way and returns to the pool. Nothing touches it.
class ItemCoinSpawn : public engine::Behaviour {
public:
    engine::Vec3 vectorSpeed{0, 5, -0.1f};  // velocity while rising, units/s
    float timeMoveDefault = 0.25f;          // seconds of each leg
    int direction = 1;                      // +1 rising, -1 falling
    float timeMove = 0;

protected:
    void OnEnable() override;
    void Update() override;
};

}  // namespace game
