#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

// The short-lived kill zone a block hit from below puts over itself: an enemy standing there is
// popped up and, a moment later, takes one hit. The zone returns to the pool after its first hit.
class OnTopTile : public engine::Behaviour {
public:
    engine::Vec2 force{0, 4};  // velocity given to the popped enemy, units/s

    engine::Routine DestroyEnemy(engine::Handle<engine::GameObject> enemy);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game
