/*
 * Wires the shop's rows and tabs and keeps one current bullet row, one current character row and
 * one open tab. Init hands each row this controller and its index, then routes the toggles'
 * changes to SelectTab. The current rows are plain pointers that the two Change methods swap and
 * IsCurrent compares.
 */
#include "game/menus/PanelShopMenuController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Toggle.h"
#include "game/core/SettingsKeys.h"
#include "game/menus/PanelShopBullet.h"
#include "game/menus/PanelShopCharacter.h"

namespace game {

void PanelShopMenuController::Init() {
    PanelShopController::Init();
    for (size_t i = 0; i < panelShopBullets.size(); ++i)
        if (panelShopBullets[i]) panelShopBullets[i]->Init(this, static_cast<int>(i));
    for (size_t i = 0; i < panelShopCharacters.size(); ++i)
        if (panelShopCharacters[i]) panelShopCharacters[i]->Init(this, static_cast<int>(i));
    if (toggleItems) toggleItems->onValueChanged.Add([this](bool on) { OnToggleItems(on); });
    if (toggleBullets) toggleBullets->onValueChanged.Add([this](bool on) { OnToggleBullets(on); });
    if (toggleCharacters)
        toggleCharacters->onValueChanged.Add([this](bool on) { OnToggleCharacters(on); });
}

void PanelShopMenuController::ChangeBullet(PanelShopBullet* row) {
    // The old row is switched off first, so passing the row that is already current still ends
    // with it on. Null leaves no row current.
    if (currentBullet) currentBullet->ActiveItem(false);
    currentBullet = row;
    if (row) row->ActiveItem(true);
}

void PanelShopMenuController::ChangeCharacter(PanelShopCharacter* row) {
    if (currentCharacter) currentCharacter->ActiveItem(false);
    currentCharacter = row;
    if (row) row->ActiveItem(true);
}

bool PanelShopMenuController::IsCurrent(const PanelShopGood* row) const {
    return row && (row == currentBullet || row == currentCharacter);
}

void PanelShopMenuController::ShowPanelDailyLogin() {
    if (engine::Settings::GetInt(SettingsKey::hasPlayGame, 0) != 1) return;
    if (openDailyLogin) {
        openDailyLogin();
        return;
    }
    if (panelDailyLogin) panelDailyLogin->SetActive(true);
}

void PanelShopMenuController::OnToggleItems(bool isOn) {
    SelectTab(toggleItems, panelItems, isOn);
}

void PanelShopMenuController::OnToggleCharacters(bool isOn) {
    SelectTab(toggleCharacters, panelCharacters, isOn);
}

void PanelShopMenuController::OnToggleBullets(bool isOn) {
    SelectTab(toggleBullets, panelBullets, isOn);
}

void PanelShopMenuController::SelectTab(engine::Toggle* tab, engine::GameObject* page, bool isOn) {
    if (page) page->SetActive(isOn);
    if (!isOn) {
        // Tells a switch to another tab, where some toggle is already on, from a tap on the open
        // one.
        const bool another = (toggleItems && toggleItems->isOn()) ||
                             (toggleCharacters && toggleCharacters->isOn()) ||
                             (toggleBullets && toggleBullets->isOn());
        if (!another && tab) tab->SetIsOn(true);  // a tap on the open tab keeps it open
        return;
    }
    // With Items open, a tap on Bullets shows the bullets page and switches Items off here. The
    // items page is hidden by Items' own change callback, not by this call.
    for (engine::Toggle* other : {toggleItems, toggleCharacters, toggleBullets})
        if (other && other != tab && other->isOn()) other->SetIsOn(false);
}

}  // namespace game
