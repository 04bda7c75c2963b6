#pragma once

#include <string>

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class PanelShopController;
class PanelShopMenuController;

// The shop's three instances, laid out on the 1280 × 720 reference canvas from the UI kit and
// priced from assets/config/shop.json. Each is a hidden full-screen panel whose dimmer keeps
// taps off what lies under it. Buttons are named by what they sell, so a headless script can tap
// them: "ButtonBuySkin3", "ButtonVideoBullet2", "ButtonUseSkin1", "ButtonDailySkin4",
// "ButtonBuyItemLife", "ButtonVideoItemCoin", "ButtonUseItemMushroom", the tabs "ToggleItems",
// "ToggleCharacters", "ToggleBullets", and "ButtonCloseShop".
namespace shop_panels {

// The main menu's shop with its three tabs, items first.
PanelShopMenuController* BuildMenuShop(engine::Transform& canvas);
// The shop the game screen's shop button opens: items only, usable at once.
PanelShopController* BuildGameShop(engine::Transform& canvas);
// The object template "Panel/ShopStart": the items shop as the start panel offers it, made
// through the pool on first use.
const engine::Template& ShopStartTemplate();

}  // namespace shop_panels
}  // namespace game
