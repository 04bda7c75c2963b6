/*
 * Runs the offer to revive, from showing its price to acting on the player's answer. An opening
 * clears the count of watched videos and writes the labels; finished videos then raise the count
 * until it reaches the price, which leads to the revive and perhaps a boost offer. The price
 * follows from the revives already used in this play, read from GamePlayController, and from
 * GameData::reviveConfig. Declining takes a life and ends in a reload of the level or in game
 * over.
 */
#include "game/gameplay/PanelContinue.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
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

constexpr int kFreeReviveSkin = 4;

std::string WatchAds(int videos) {
    return "Watch Ads (" + std::to_string(videos) + ")";
}

}  // namespace

void PanelContinue::Awake() {
    if (buttonNo) buttonNo->onClick.Add([this] { ClosePanel(); });
    if (buttonWatchAds) buttonWatchAds->onClick.Add([this] { OnClickWatchAds(); });
}

int PanelContinue::RevivesUsed() const {
    GamePlayController* play = GamePlayController::Instance();
    return play ? play->numberRevive : 0;
}

// The number of revives used is the index into the config: with prices 1, 2, 3 and one revive
// used, the next costs 2 videos. An index outside the list, as with an empty config, gives 1.
int PanelContinue::VideosNeeded() const {
    int r = RevivesUsed();
    const std::vector<int>& config = GameData::reviveConfig;
    if (r < 0 || r >= static_cast<int>(config.size())) return 1;
    return config[r];
}

bool PanelContinue::IsFreeRevive() const {
    return DataManager::CurrentSkin() == kFreeReviveSkin && RevivesUsed() == 0;
}

void PanelContinue::OnEnable() {
    numberVideo = 0;
    MaxAdController::Instance()->ShowBanner();
    int total = static_cast<int>(GameData::reviveConfig.size());
    if (textNumber)
        textNumber->text = std::to_string(total - RevivesUsed()) + "/" + std::to_string(total);
    if (!textWatchAds) return;
    int n = VideosNeeded();
    textWatchAds->text = n < 2 ? "Watch Ads" : WatchAds(n);
    if (IsFreeRevive()) textWatchAds->text = "Free";
}

void PanelContinue::OnClickWatchAds() {
    // The free revive bypasses OnRevive, so no boost offer follows it.
    if (IsFreeRevive()) {
        gameObject().SetActive(false);
        if (GamePlayController* play = GamePlayController::Instance()) play->Revive();
        MaxAdController::Instance()->HideBanner();
        return;
    }
    // A video that fails or is skipped leaves the offer open as it was.
    // The panel may be gone with its scene by the time a video ends.
    Context::ShowVideoAds("revive",
                          [panel = engine::Handle<PanelContinue>(this)] {
                              if (panel) panel->OnVideoCompleted();
                          },
                          {});
}

void PanelContinue::OnVideoCompleted() {
    numberVideo += 1;
    // At a price of 3 the first video leaves 2, which the label then shows; the third leaves 0 and
    // revives.
    int left = VideosNeeded() - numberVideo;
    if (textWatchAds) textWatchAds->text = left <= 0 ? "Watch Ads" : WatchAds(left);
    if (left <= 0) OnRevive();
}

void PanelContinue::OnRevive() {
    int type = DataManager::TypeBoostAfterRevive();
    if (type < 0 || type > 2) return;  // an unknown setting keeps the offer open
    GamePlayController* play = GamePlayController::Instance();
    gameObject().SetActive(false);
    if (play) play->Revive();
    // Type 0 only revives, 1 goes on to the boost offer, and 2 does so only if CheckCanBoost
    // agrees once the revive is done.
    if (type == 1 || (type == 2 && play && play->CheckCanBoost())) OfferBoostAfterRevive();
}

void PanelContinue::OfferBoostAfterRevive() {
    GUIManager* gui = GUIManager::Instance();
    // Freezing the world for a panel that cannot open would leave the player stuck.
    if (!gui || !gui->panelBoostItem) return;
    engine::Time::timeScale = 0;
    gui->ShowPanelBoost(true);
}

void PanelContinue::ClosePanel() {
    gameObject().SetActive(false);
    GameData::life -= 1;
    GamePlayController* play = GamePlayController::Instance();
    if (play) play->UpdateLive();
    if (GameData::life <= 0) {
        if (GUIManager* gui = GUIManager::Instance()) gui->ShowPanelGameOver();
        GameData::ResetSaveData();
        return;
    }
    // The reduced life count is stored before the scene is loaded anew.
    GameData::SaveData();
    MaxAdController::Instance()->ShowInterstitial({});
    LoadingSceneManager::LoadScene("MainGame");
}

}  // namespace game
