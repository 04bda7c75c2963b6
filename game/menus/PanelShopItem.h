#pragma once

#include "engine/core/Component.h"
#include "game/core/GameTypes.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelShopController;
class ShopPrice;

// One consumable item of a shop: bought for coins, or granted after `numberVideo` videos, and in
// a level used at once from the stock. The video count lives only as long as the row.
class PanelShopItem : public engine::Behaviour {
public:
    static constexpr int kCoinGrant = 100;  // coins the free-coins row grants

    Item type = Item::NONE;                     // COIN, MUSHROOM, BULLET or LIVE
    engine::GameObject* objectCheck = nullptr;  // shown while the item is in effect
    int numberVideo = 1;                        // videos for one grant
    int numberCoin = 0;                         // price in coins
    engine::Button* buttonUse = nullptr;        // may be absent; in a level only
    engine::Button* buttonVideo = nullptr;
    engine::Button* buttonBuy = nullptr;  // may be absent (the free-coins row)
    engine::Text* textVideo = nullptr;    // "watched/needed"
    ShopPrice* price = nullptr;           // greys and shakes the price; may be absent
    int numberWatchedVideo = 0;
    PanelShopController* panelShopController = nullptr;

    void Init(PanelShopController* controller);
    // In a level: which of use and the check mark the player's state allows. Nothing elsewhere.
    void RefreshItem();
    void OnClickUse();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed();
    void GotItem();
    virtual void GetItemCoin();
    void GetItemLive();
    void GetItemMushroom();
    void GetItemBullet();

protected:
    void Start() override;
    void OnEnable() override;
    void ShowVideoProgress();
};

}  // namespace game
