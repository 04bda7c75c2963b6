#pragma once

#include "game/menus/PanelShopGood.h"

namespace game {

// A skin of the main menu's shop; the row's position among the shop's skin rows is the skin's
// number, which dresses the player from the next level on.
class PanelShopCharacter : public PanelShopGood {
public:
    bool hasOwnSkin = false;

    bool Owned() const override { return hasOwnSkin; }
    std::string CounterName() const override { return "Skin" + std::to_string(id); }

protected:
    void SetOwned(bool owned) override { hasOwnSkin = owned; }
    bool StoredOwned() const override;
    void StoreOwned() override;
    int StoredCurrent() const override;
    void StoreCurrent() override;
    void MakeCurrent() override;
    std::string VideoReason() const override { return "shop_character_" + std::to_string(id); }
};

}  // namespace game
