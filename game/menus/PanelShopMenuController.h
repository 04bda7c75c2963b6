#pragma once

#include <functional>
#include <vector>

#include "game/menus/PanelShopController.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace game {

class PanelShopBullet;
class PanelShopCharacter;
class PanelShopGood;

// The main menu's shop: the items tab, and the skins and bullets tabs where a player owns and
// chooses what to wear and fire in the next level. Items are only bought here, never used.
class PanelShopMenuController : public PanelShopController {
public:
    std::vector<PanelShopBullet*> panelShopBullets;        // index: the bullet type's id
    std::vector<PanelShopCharacter*> panelShopCharacters;  // index: the skin's number
    engine::Toggle* toggleItems = nullptr;
    engine::Toggle* toggleCharacters = nullptr;
    engine::Toggle* toggleBullets = nullptr;
    engine::GameObject* panelItems = nullptr;
    engine::GameObject* panelCharacters = nullptr;
    engine::GameObject* panelBullets = nullptr;
    engine::GameObject* panelDailyLogin = nullptr;  // the daily rewards panel the prizes open
    PanelShopBullet* currentBullet = nullptr;
    PanelShopCharacter* currentCharacter = nullptr;
    // Where the daily rewards open, when the panel is more than a scene object to show (the
    // daily rewards' own controller may set it). Empty: panelDailyLogin is shown.
    std::function<void()> openDailyLogin;

    PanelShopMenuController() { isShopIngame = false; }

    void Init() override;
    void ChangeBullet(PanelShopBullet* row);
    void ChangeCharacter(PanelShopCharacter* row);
    // Opens the daily rewards, for a player who has played a level.
    void ShowPanelDailyLogin();
    void OnToggleItems(bool isOn);
    void OnToggleCharacters(bool isOn);
    void OnToggleBullets(bool isOn);
    bool IsCurrent(const PanelShopGood* row) const;

private:
    // Tabs behave as one group: one page shows, and the open tab cannot be switched off.
    void SelectTab(engine::Toggle* tab, engine::GameObject* page, bool isOn);
};

}  // namespace game
