#pragma once

#include "engine/core/Component.h"
#include "engine/core/Watched.h"

namespace engine {

// Groups the colliders of its object and of every descendant without a marker of its own:
// colliders of one group never meet in trigger contacts (a body's box, head box and detectors).
// Never simulated: the game moves every body itself.
class Rigidbody2D : public Component {
public:
    bool isKinematic = true;  // always kinematic; kept for templates that state it
    // False takes every collider of the group out of ray casts, point queries and contacts.
    Watched<bool> simulated = true;

    bool dying() const { return dying_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RegroupBelow();
    bool dying_ = false;
};

}  // namespace engine
