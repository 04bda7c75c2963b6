#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class PanelShopItem;

// A shop of consumable items: lives, mushrooms, bullet power-ups and free coins, with the counts
// the player owns. In a level (`isShopIngame`) items can also be used at once and the HUD follows
// the counts; the level stays frozen while the shop is open. The main menu's shop adds the skin
// and bullet tabs (PanelShopMenuController).
class PanelShopController : public engine::Behaviour {
public:
    engine::Text* textCoin = nullptr;      // "x" and the coins
    engine::Text* textLive = nullptr;      // "x" and the lives
    engine::Text* textMushroom = nullptr;  // "x" and the mushroom stock
    engine::Text* textBullet = nullptr;    // "x" and the bullet power-up stock
    engine::Button* buttonClose = nullptr;
    bool isShopIngame = true;  // inside a level: items can be used, the HUD is refreshed
    bool isShopStart = false;  // over the start panel: closing leaves the world frozen
    std::vector<PanelShopItem*> panelShopItem;

    virtual void Init();
    virtual void OnClickClose();
    void UpdateCoin();
    void UpdateLive();
    void UpdateMushroom();
    void UpdateBullet();
    // Every item row again, after a use changed what the others may offer.
    void RefreshItems();

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
