#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class PanelShopMenuController;
class ShopPrice;

// What a bullet row and a skin row of the main menu's shop share: owned for coins, for videos
// counted in the store (so they survive a restart) or as a daily-reward prize, then chosen with
// use. The two kinds differ only in their keys, which the subclasses give.
class PanelShopGood : public engine::Behaviour {
public:
    engine::Button* buttonUse = nullptr;
    engine::Button* buttonBuy = nullptr;         // may be absent
    engine::Button* buttonVideo = nullptr;       // may be absent
    engine::Button* buttonDailyLogin = nullptr;  // may be absent: rows the daily rewards give
    engine::Text* textNumberVideo = nullptr;     // "watched/needed"
    engine::GameObject* objectCheck = nullptr;   // the in-use mark
    int id = 0;                                  // set by Init
    int numberCoin = 0;                          // price
    int numberVideo = 0;                         // videos needed
    ShopPrice* price = nullptr;                  // greys and shakes the price; may be absent
    PanelShopMenuController* panelShopController = nullptr;

    void Init(PanelShopMenuController* controller, int id);
    // Use only for an owned row that is not in use; buy, video and daily only while not owned.
    void RefreshItem();
    // The in-use mark instead of use, or use instead of the mark.
    void ActiveItem(bool isActive);
    void OnClickUse();
    void OnClickBuy();
    void OnClickVideo();
    void OnVideoCompleted();
    void OnVideoFailed();
    void OnClickDailyLogin();

    virtual bool Owned() const = 0;
    // The persistent video counter's name: "Bullet" or "Skin" and the id.
    virtual std::string CounterName() const = 0;

protected:
    void Awake() override;
    virtual void SetOwned(bool owned) = 0;
    virtual bool StoredOwned() const = 0;  // HasWeapon / HasSkin
    virtual void StoreOwned() = 0;         // OwnWeapon / OwnSkin
    virtual int StoredCurrent() const = 0;
    virtual void StoreCurrent() = 0;
    virtual void MakeCurrent() = 0;  // ChangeBullet / ChangeCharacter
    virtual std::string VideoReason() const = 0;
};

}  // namespace game
