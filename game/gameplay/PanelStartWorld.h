#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// The panel over the frozen, freshly built level: the level's name, the player's head and lives,
// the button that starts play, home, a reset of the progress, free coins for a video, and the
// shop (which leaves the level frozen when it closes).
class PanelStartWorld : public engine::Behaviour {
public:
    engine::Text* textWorld = nullptr;
    engine::Image* iconHead = nullptr;
    engine::Text* textLife = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::Button* buttonHome = nullptr;
    engine::Button* buttonReset = nullptr;
    engine::Button* buttonFreeCoin = nullptr;
    engine::Button* buttonShop = nullptr;

    static constexpr float kFreeCoinWait = 90;  // game seconds between two free-coin videos
    static constexpr int kFreeCoinMin = 50, kFreeCoinMax = 149;

    // Hides the panel and starts play.
    void OnClickContinue();
    void OnClickHome();
    // Asks whether to reset the progress; yes calls ResetGame.
    void OnClickReset();
    // A new game from the main menu.
    void ResetGame();
    // A rewarded video for coins, once the wait after the last one has passed on the game clock.
    void OnClickFreeCoin();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnClickShop();

protected:
    void Awake() override;
    // The texts are set whenever the panel shows, so it never shows last play's values.
    void OnEnable() override;
};

}  // namespace game
