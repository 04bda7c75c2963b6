/*
 * Shows the player's stocks and links the item rows to their shop. Rows call the Update methods
 * after changing a count, and inside a level the coin and life updates are passed on to the HUD as
 * well.
 */
#include "game/menus/PanelShopController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/menus/PanelShopItem.h"

namespace game {

namespace {
void Show(engine::Text* text, int value) {
    if (text) text->text = "x" + std::to_string(value);
}
}  // namespace

void PanelShopController::Awake() {
    Init();
}

void PanelShopController::Init() {
    if (buttonClose) buttonClose->onClick.Add([this] { OnClickClose(); });
    for (PanelShopItem* row : panelShopItem) {
        if (!row) continue;
        // Must come before the refresh, which does nothing for a row without a controller.
        row->panelShopController = this;
        row->RefreshItem();
    }
}

// Counts may have changed while the shop was closed, so they are read again at each opening.
void PanelShopController::OnEnable() {
    UpdateCoin();
    UpdateLive();
    UpdateBullet();
    UpdateMushroom();
}

void PanelShopController::OnClickClose() {
    gameObject().SetActive(false);
    // Over the start panel the world stays frozen; elsewhere time resumes, and only a shop inside
    // a level also clears the pause flag.
    if (isShopStart) return;
    engine::Time::timeScale = 1;
    if (!isShopIngame) return;
    if (GamePlayController* play = GamePlayController::Instance()) play->isPause = false;
}

void PanelShopController::UpdateCoin() {
    Show(textCoin, GameData::coin);
    if (!isShopIngame) return;
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateCoin();
}

void PanelShopController::UpdateLive() {
    Show(textLive, GameData::life);
    if (!isShopIngame) return;
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateLive();
}

void PanelShopController::UpdateMushroom() {
    Show(textMushroom, DataManager::NumberMushroom());
}

void PanelShopController::UpdateBullet() {
    Show(textBullet, DataManager::NumberBullet());
}

void PanelShopController::RefreshItems() {
    for (PanelShopItem* row : panelShopItem)
        if (row) row->RefreshItem();
}

}  // namespace game
