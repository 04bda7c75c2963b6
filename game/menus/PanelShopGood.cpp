/*
 * Carries a shop row from locked to owned to in use. Buying and watching videos both end in
 * StoreOwned, which writes the stored state, and SetOwned, which updates the row's own flag;
 * RefreshItem then picks the buttons from that flag and the controller's current row. Subclasses
 * supply the storage.
 */
#include "game/menus/PanelShopGood.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/menus/PanelShopMenuController.h"
#include "game/menus/ShopPrice.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

void SetShown(engine::Component* part, bool shown) {
    if (part && part->gameObject().activeSelf() != shown) part->gameObject().SetActive(shown);
}

}  // namespace

void PanelShopGood::Awake() {
    if (buttonUse) buttonUse->onClick.Add([this] { OnClickUse(); });
    if (buttonBuy) buttonBuy->onClick.Add([this] { OnClickBuy(); });
    if (buttonVideo) buttonVideo->onClick.Add([this] { OnClickVideo(); });
    if (buttonDailyLogin) buttonDailyLogin->onClick.Add([this] { OnClickDailyLogin(); });
}

void PanelShopGood::Init(PanelShopMenuController* controller, int rowId) {
    panelShopController = controller;
    id = rowId;
    // The current row is reported before RefreshItem asks the controller for it. The owned flag is
    // not loaded yet at this point, so Owned() may still give its old value inside MakeCurrent.
    if (controller && id == StoredCurrent()) MakeCurrent();
    SetOwned(StoredOwned());
    RefreshItem();
}

void PanelShopGood::RefreshItem() {
    const bool owned = Owned();
    const bool inUse = panelShopController && panelShopController->IsCurrent(this);
    SetShown(buttonUse, owned && !inUse);
    SetShown(buttonBuy, !owned);
    SetShown(buttonDailyLogin, !owned);
    SetShown(buttonVideo, !owned);
    if (buttonVideo && textNumberVideo)
        textNumberVideo->text = std::to_string(DataManager::GetNumberVideo(CounterName())) + "/" +
                                std::to_string(numberVideo);
}

// Does not check ownership, unlike RefreshItem: passing false shows the use button even on a row
// that is not owned.
void PanelShopGood::ActiveItem(bool isActive) {
    SetShown(buttonUse, !isActive);
    if (objectCheck && objectCheck->activeSelf() != isActive) objectCheck->SetActive(isActive);
}

void PanelShopGood::OnClickUse() {
    MakeCurrent();
    StoreCurrent();
}

void PanelShopGood::OnClickBuy() {
    // A failed payment ends here, before ownership is touched.
    if (!GameData::SpendCoin(numberCoin)) {
        if (price) price->Refuse();
        return;
    }
    if (panelShopController) panelShopController->UpdateCoin();
    StoreOwned();
    SetOwned(true);
    RefreshItem();
}

void PanelShopGood::OnClickVideo() {
    // The row may be gone when the video ends, so the callbacks go through a handle.
    engine::Handle<PanelShopGood> row(this);
    Context::ShowVideoAds(
        VideoReason(),
        [row] {
            if (row) row->OnVideoCompleted();
        },
        [row] {
            if (row) row->OnVideoFailed();
        });
}

void PanelShopGood::OnVideoCompleted() {
    const int watched = DataManager::GetNumberVideo(CounterName()) + 1;
    // Stored after each video, so partial progress is kept. With three needed and two stored, this
    // one writes 3 and unlocks the row.
    DataManager::SetNumberVideo(CounterName(), watched);
    if (watched >= numberVideo) {
        StoreOwned();
        SetOwned(true);
    }
    RefreshItem();
}

void PanelShopGood::OnVideoFailed() {
    MaxAdController::Instance()->ShowBanner();
}

void PanelShopGood::OnClickDailyLogin() {
    if (panelShopController) panelShopController->ShowPanelDailyLogin();
}

}  // namespace game
