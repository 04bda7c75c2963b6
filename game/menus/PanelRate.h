#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

// The one-time rating offer after a won level: choose stars, confirm; four or five stars open
// the game's store page. Either way it is never offered again, and the next level loads.
class PanelRate : public engine::Behaviour {
public:
    static constexpr int kStoreStars = 4;  // ratings from here on go to the store

    std::vector<engine::Button*> btnStars;  // one per star, left to right
    engine::Button* buttonRate = nullptr;   // confirms; interactable once a star is chosen
    int currentStar = 0;                    // stars chosen

    // Lights the first `star` stars.
    void Rate(int star);
    // Sends the rating, then closes for good.
    void RateNow();
    // A low rating: an interstitial instead of the store.
    void RateStar();
    void ClosePanel();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
