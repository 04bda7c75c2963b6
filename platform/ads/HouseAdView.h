#pragma once

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

namespace platform::ads {

// What the house ads look like: a full-screen card for this game (a scene of its own art, the
// title, a countdown and a close button that appears when closing is allowed) and a banner at
// the bottom centre. Both live on one canvas above every other, kept across scene loads, and are
// built on first use in the current world (again if that world has gone).
class HouseAdView {
public:
    enum class Kind { Interstitial, Rewarded };

    // Drawn above the popups (100) and every panel.
    static constexpr int kSortingOrder = 1000;

    // What the card shows this frame.
    struct CardState {
        float secondsLeft = 0;  // of the countdown (interstitial) or of the video (rewarded)
        float progress = 0;     // 0..1 through it
        bool closeAllowed = false;
        bool rewardEarned = false;
    };

    std::function<void()> onClose;        // the close button of the card
    std::function<void()> onClick;        // the card's call to action
    std::function<void()> onBannerClick;  // the banner

    void ShowCard(Kind kind);
    void UpdateCard(const CardState& state);
    void HideCard();
    void SetBanner(bool visible, engine::Color background);

    bool cardVisible() const;
    bool bannerVisible() const;
    bool closeVisible() const;
    // The card's close and call-to-action buttons (tests and the headless driver press them).
    engine::Button* closeButton() const;
    engine::Button* actionButton() const;

private:
    bool Ensure();
    void Build();
    void BuildCard(engine::Transform& root);
    void BuildBanner(engine::Transform& root);

    Kind kind_ = Kind::Interstitial;
    engine::Handle<engine::GameObject> root_, card_, banner_, close_, countdown_;
    engine::Handle<engine::Text> countdownText_, tagline_;
    engine::Handle<engine::RectTransform> progressFill_;
    engine::Handle<engine::Button> closeButton_, actionButton_;
};

}  // namespace platform::ads
