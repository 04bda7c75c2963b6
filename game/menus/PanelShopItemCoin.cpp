/*
 * Runs the free-coins row's countdown: each update compares the game clock with one shared due
 * time, and a grant moves that time forward.
 */
#include "game/menus/PanelShopItemCoin.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/menus/MainMenuController.h"

namespace game {

void PanelShopItemCoin::Update() {
    if (engine::Time::time >= Context::nextTimeFreeCoin) {
        if (buttonVideo) buttonVideo->interactable = true;
        if (textTime) textTime->text = "Free";
        return;
    }
    timeOut = static_cast<float>(Context::nextTimeFreeCoin - engine::Time::time);
    // Rounded up, so 60.2 s left counts as 61 and is held as minute 1, second 1.
    const int whole = static_cast<int>(std::ceil(timeOut));
    minute = whole / 60;
    second = whole % 60;
    if (textTime) textTime->text = MainMenuController::CountdownText(timeOut);
    if (buttonVideo) buttonVideo->interactable = false;
}

void PanelShopItemCoin::GetItemCoin() {
    PanelShopItem::GetItemCoin();
    Context::nextTimeFreeCoin = static_cast<float>(engine::Time::time) + kCooldown;
    if (buttonVideo) buttonVideo->interactable = false;
}

}  // namespace game
