/*
 * Ties the shared row logic of PanelShopGood to skins: ownership and choice go through
 * DataManager's skin entries under the row's id, and MakeCurrent reports the row to the menu
 * controller.
 */
#include "game/menus/PanelShopCharacter.h"

#include "game/core/DataManager.h"
#include "game/menus/PanelShopMenuController.h"

namespace game {

bool PanelShopCharacter::StoredOwned() const {
    return DataManager::HasSkin(id);
}

void PanelShopCharacter::StoreOwned() {
    DataManager::OwnSkin(id);
}

int PanelShopCharacter::StoredCurrent() const {
    return DataManager::CurrentSkin();
}

void PanelShopCharacter::StoreCurrent() {
    DataManager::SetCurrentSkin(id);
}

void PanelShopCharacter::MakeCurrent() {
    if (panelShopController) panelShopController->ChangeCharacter(this);
}

}  // namespace game
