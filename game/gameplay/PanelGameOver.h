#pragma once

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

// The last life is lost and the stored progress already reset: buy one more life with coins
// (the in-memory coins still hold them) and replay the level, or start over from the menu.
class PanelGameOver : public engine::Behaviour {
public:
    static constexpr int kNumberCoinContinue = 300;

    engine::Button* buttonReturn = nullptr;
    engine::Button* buttonContinue = nullptr;
    engine::GameObject* textNotEnoughCoin = nullptr;  // hidden until the coins fall short
    int numberCoinContinue = kNumberCoinContinue;     // price of one more life

    // Pays for one life and replays the level; with too few coins only shows the notice.
    void OnClickContinue();
    // A new game from the main menu.
    void OnClickReturn();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
