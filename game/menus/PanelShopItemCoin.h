#pragma once

#include "game/menus/PanelShopItem.h"

namespace engine {
class Text;
}

namespace game {

// The free-coins row: a video for coins, then the cool-down the main menu's and the start
// panel's free-coin buttons share, counted on the game clock.
class PanelShopItemCoin : public PanelShopItem {
public:
    static constexpr float kCooldown = 90;  // seconds of game time

    engine::Text* textTime = nullptr;  // "Free" or the time left
    float timeOut = 0;                 // time left last worked out, seconds
    int minute = 0;
    int second = 0;

    void GetItemCoin() override;

protected:
    void Update() override;
};

}  // namespace game
