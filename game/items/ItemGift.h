#pragma once

#include "engine/core/Component.h"

namespace game {

class BaseObjectController;

// A gift box in the level. It sleeps until something touches it (the view's activation area
// reaching it, say), then wakes its body and drops to the ground. Tapped during play it offers
// a rewarded video; a video watched to the end takes the box away and opens the gift's reward.
class ItemGift : public engine::Behaviour {
public:
    BaseObjectController* baseObjectController = nullptr;  // optional; woken with the box
    bool isActive = false;                                 // woken

    void Active();
    // The tap: a video only while the level is in play and the player is free to act.
    void OnMouseDown() override;
    void OnVideoCompleted();
    // True when a tap now would offer the video.
    static bool CanOpen();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game
