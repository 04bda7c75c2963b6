/*
 * Ties the shared row logic of PanelShopGood to bullets: ownership and choice go through
 * DataManager's weapon entries under the row's id, and MakeCurrent reports the row to the menu
 * controller.
 */
#include "game/menus/PanelShopBullet.h"

#include "game/core/DataManager.h"
#include "game/menus/PanelShopMenuController.h"

namespace game {

bool PanelShopBullet::StoredOwned() const {
    return DataManager::HasWeapon(id);
}

void PanelShopBullet::StoreOwned() {
    DataManager::OwnWeapon(id);
}

int PanelShopBullet::StoredCurrent() const {
    return DataManager::CurrentWeapon();
}

void PanelShopBullet::StoreCurrent() {
    DataManager::SetCurrentWeapon(id);
}

void PanelShopBullet::MakeCurrent() {
    if (panelShopController) panelShopController->ChangeBullet(this);
}

}  // namespace game
