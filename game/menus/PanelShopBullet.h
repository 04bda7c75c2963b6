#pragma once

#include "game/menus/PanelShopGood.h"

namespace game {

// A bullet type of the main menu's shop; the row's position among the shop's bullet rows is the
// type's id, which the player's fire uses from the next level on.
class PanelShopBullet : public PanelShopGood {
public:
    bool hasOwnBullet = false;

    bool Owned() const override { return hasOwnBullet; }
    std::string CounterName() const override { return "Bullet" + std::to_string(id); }

protected:
    void SetOwned(bool owned) override { hasOwnBullet = owned; }
    bool StoredOwned() const override;
    void StoreOwned() override;
    int StoredCurrent() const override;
    void StoreCurrent() override;
    void MakeCurrent() override;
    std::string VideoReason() const override { return "shop_bullet_" + std::to_string(id); }
};

}  // namespace game
