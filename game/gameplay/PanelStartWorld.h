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
// and the button that starts play. Home, reset, free coins and the shop are shown but stay
// disabled until their screens exist.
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

    // Hides the panel and starts play.
    void OnClickContinue();

protected:
    void Awake() override;
    // The texts are set whenever the panel shows, so it never shows last play's values.
    void OnEnable() override;
};

}  // namespace game
