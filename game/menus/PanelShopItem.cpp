/*
 * Sells, grants and uses consumables. Coins or enough videos lead to GotItem, which raises the
 * stock for the row's type and updates the shop's count; using an item lowers the stock and
 * applies the effect to the player. Inside a level, RefreshItem derives the use button and check
 * mark from the player's state, so it has to run after a change to either state or stock.
 */
#include "game/menus/PanelShopItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/menus/PanelShopController.h"
#include "game/menus/ShopConfig.h"
#include "game/menus/ShopPrice.h"
#include "game/player/CharacterController.h"

namespace game {

namespace {

// Skips SetActive when the object is already in the wanted state.
void SetShown(engine::Button* button, bool shown) {
    if (button && button->gameObject().activeSelf() != shown) button->gameObject().SetActive(shown);
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Null when there is no running level, so callers check the result.
CharacterController* Player() {
    GamePlayController* play = GamePlayController::Instance();
    return play ? play->characterController : nullptr;
}

}  // namespace

void PanelShopItem::Init(PanelShopController* controller) {
    panelShopController = controller;
    RefreshItem();
}

void PanelShopItem::Start() {
    if (buttonUse) buttonUse->onClick.Add([this] { OnClickUse(); });
    if (buttonVideo) buttonVideo->onClick.Add([this] { OnClickVideo(); });
    if (buttonBuy) buttonBuy->onClick.Add([this] { OnClickBuy(); });
    ShowVideoProgress();
}

void PanelShopItem::OnEnable() {
    // A row can be enabled before the shop has handed itself over.
    if (panelShopController) RefreshItem();
}

void PanelShopItem::RefreshItem() {
    if (!panelShopController || !panelShopController->isShopIngame) return;
    const PlayerState state = GameData::playerState;
    CharacterController* player = Player();
    const bool alive = player && !player->isDie;
    switch (type) {
        case Item::MUSHROOM:
            // A mushroom can be used only from the normal state, by a living player with stock
            // left. Any other state counts as having it in effect, so SPECIAL ticks this row too.
            SetShown(buttonUse,
                     state == PlayerState::NORMAL && alive && DataManager::NumberMushroom() > 0);
            SetShown(objectCheck, state != PlayerState::NORMAL);
            break;
        case Item::BULLET:
            // Unlike the mushroom, this can also be used in a state that is neither NORMAL nor
            // SPECIAL.
            SetShown(buttonUse,
                     state != PlayerState::SPECIAL && alive && DataManager::NumberBullet() > 0);
            SetShown(objectCheck, state == PlayerState::SPECIAL);
            break;
        default:
            SetShown(buttonUse, false);
            break;
    }
}

void PanelShopItem::OnClickUse() {
    // Hidden at once so that a second click cannot spend another item; RefreshItems at the end
    // sets the button again from the real state.
    SetShown(buttonUse, false);
    SetShown(objectCheck, true);
    CharacterController* player = Player();
    if (type == Item::BULLET) {
        // The stock is not checked here: RefreshItem offers the use button only while it is above
        // zero.
        DataManager::SetNumberBullet(DataManager::NumberBullet() - 1);
        if (panelShopController) panelShopController->UpdateBullet();
        if (player) {
            // A bullet item applies the mushroom effect first and then its own, without taking
            // from the mushroom stock.
            player->ActiveItemMushroom();
            player->ActiveItemBullet();
        }
    } else if (type == Item::MUSHROOM) {
        DataManager::SetNumberMushroom(DataManager::NumberMushroom() - 1);
        if (panelShopController) panelShopController->UpdateMushroom();
        if (player) player->ActiveItemMushroom();
    }
    // The new player state affects the other rows too: after a bullet item, for example, the
    // mushroom row may no longer offer use.
    if (panelShopController) panelShopController->RefreshItems();
}

void PanelShopItem::OnClickBuy() {
    // A refused payment grants nothing and only lets the price label react.
    if (!GameData::SpendCoin(numberCoin)) {
        if (price) price->Refuse();
        return;
    }
    if (panelShopController) panelShopController->UpdateCoin();
    GotItem();
}

void PanelShopItem::OnClickVideo() {
    engine::Handle<PanelShopItem> row(this);
    Context::ShowVideoAds(
        std::string("shop_item_") + ShopConfig::ItemName(type),
        [row] {
            if (row) row->OnVideoCompleted();
        },
        [row] {
            if (row) row->OnVideoFailed();
        });
}

void PanelShopItem::OnVideoCompleted() {
    ++numberWatchedVideo;
    if (numberWatchedVideo >= numberVideo) {
        // Starts the next round of videos. With two needed, the first video shows "1/2"; the
        // second grants the item and shows "0/2".
        numberWatchedVideo = 0;
        GotItem();
    }
    ShowVideoProgress();
}

void PanelShopItem::OnVideoFailed() {}

void PanelShopItem::ShowVideoProgress() {
    if (textVideo)
        textVideo->text = std::to_string(numberWatchedVideo) + "/" + std::to_string(numberVideo);
}

// Shared end of buying and watching videos, so both give the same grant.
void PanelShopItem::GotItem() {
    switch (type) {
        case Item::COIN:
            GetItemCoin();
            break;
        case Item::MUSHROOM:
            GetItemMushroom();
            break;
        case Item::BULLET:
            GetItemBullet();
            break;
        case Item::LIVE:
            GetItemLive();
            break;
        default:
            break;
    }
}

void PanelShopItem::GetItemCoin() {
    GameData::coin += kCoinGrant;
    GameData::SaveCoin();
    if (panelShopController) panelShopController->UpdateCoin();
}

void PanelShopItem::GetItemLive() {
    GameData::life += 1;
    GameData::SaveLife();
    if (panelShopController) panelShopController->UpdateLive();
}

void PanelShopItem::GetItemMushroom() {
    DataManager::SetNumberMushroom(DataManager::NumberMushroom() + 1);
    if (panelShopController) panelShopController->UpdateMushroom();
    // Going from zero to one can bring the use button back. Only this row depends on the mushroom
    // stock, so the others need no refresh.
    RefreshItem();
}

void PanelShopItem::GetItemBullet() {
    DataManager::SetNumberBullet(DataManager::NumberBullet() + 1);
    if (panelShopController) panelShopController->UpdateBullet();
    RefreshItem();
}

}  // namespace game
