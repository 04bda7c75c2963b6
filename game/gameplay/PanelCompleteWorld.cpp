/*
 * Shows the coins collected in the finished level, offers to pay them out a second time for a
 * video, and leads on to the rating panel or the next load of the game scene. Context::coinCollect
 * is the shared count behind the texts and the payout, so it may be cleared only when the player
 * leaves the panel.
 */
#include "game/gameplay/PanelCompleteWorld.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

void SetText(engine::Text* text, int value) {
    if (text) text->text = "x" + std::to_string(value);
}

bool HasBonusSkin() {
    return DataManager::CurrentSkin() == PanelCompleteWorld::kBonusSkin;
}

}  // namespace

void PanelCompleteWorld::Awake() {
    if (buttonDoubleCoin) buttonDoubleCoin->onClick.Add([this] { OnClickDouble(); });
    if (buttonContinue) buttonContinue->onClick.Add([this] { OnClickContinue(); });
}

void PanelCompleteWorld::OnEnable() {
    const int collected = Context::coinCollect;
    SetText(textCoin, collected);
    // Whole-number division: 7 coins show a bonus of x3.
    SetText(textBonus, collected / 2);
    if (panelBonus) panelBonus->SetActive(HasBonusSkin());
    if (buttonDoubleCoin) buttonDoubleCoin->gameObject().SetActive(true);
}

void PanelCompleteWorld::OnClickDouble() {
    // The video can end after the panel is gone; the handle then tests false and the callback does
    // nothing.
    engine::Handle<PanelCompleteWorld> panel(this);
    Context::ShowVideoAds(
        "double_coin_collect",
        [panel] {
            if (panel) panel->OnCompleteVideo();
        },
        [panel] {
            if (panel) panel->OnVideoFailed();
        });
}

void PanelCompleteWorld::OnCompleteVideo() {
    const int collected = Context::coinCollect;
    // Hidden first, so one showing pays out once; OnEnable brings the button back.
    if (buttonDoubleCoin) buttonDoubleCoin->gameObject().SetActive(false);
    // The coins picked up are already counted once; this counts them again.
    GameData::coin += collected;
    if (HasBonusSkin()) GameData::coin += collected / 2;
    GameData::SaveCoin();
    SetText(textCoin, 2 * collected);
    SetText(textBonus, collected);
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateCoin();
    MaxAdController::Instance()->ShowBanner();
}

void PanelCompleteWorld::OnVideoFailed() {
    MaxAdController::Instance()->ShowBanner();
}

// The rating panel comes up only when the number of wins is one of those listed in indexRate. If
// rating is off or there is no interface, the panel closes the usual way.
void PanelCompleteWorld::OnClickContinue() {
    const std::vector<int>& due = Context::indexRate;
    if (DataManager::ShowRate() &&
        std::find(due.begin(), due.end(), DataManager::NumberWin()) != due.end()) {
        if (GUIManager* gui = GUIManager::Instance()) {
            // Paid out: the next level counts its own coins.
            Context::coinCollect = 0;
            gameObject().SetActive(false);
            gui->ShowPanelRate();
            return;
        }
    }
    ClosePanel();
}

void PanelCompleteWorld::ClosePanel() {
    Context::coinCollect = 0;
    // The scene load is requested straight after this call, not from a callback of the ad.
    MaxAdController::Instance()->ShowInterstitial({});
    LoadingSceneManager::LoadScene("MainGame");
}

}  // namespace game
