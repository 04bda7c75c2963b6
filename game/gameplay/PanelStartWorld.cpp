#include "game/gameplay/PanelStartWorld.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SettingsKeys.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/UiKit.h"
#include "game/level/MapLoader.h"
#include "game/menus/ConfirmPopup.h"
#include "game/player/SkinCatalogue.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

// The head of the current skin's normal look; skin 0 when the stored skin is not in the
// catalogue.
std::shared_ptr<engine::Sprite> HeadOfCurrentSkin() {
    const std::vector<CharacterSkin>& skins = SkinCatalogue::Shared();
    int skin = DataManager::CurrentSkin();
    if (skin < 0 || skin >= static_cast<int>(skins.size())) skin = 0;
    if (!skins.empty() && skins[skin].setNormal.head) return skins[skin].setNormal.head;
    return ui_kit::Sprite("icon_head_0");
}

}  // namespace

void PanelStartWorld::Awake() {
    auto wire = [](engine::Button* button, auto handler) {
        if (!button) return;
        button->interactable = true;
        button->onClick.Add(handler);
    };
    wire(buttonContinue, [this] { OnClickContinue(); });
    wire(buttonHome, [this] { OnClickHome(); });
    wire(buttonReset, [this] { OnClickReset(); });
    wire(buttonFreeCoin, [this] { OnClickFreeCoin(); });
    wire(buttonShop, [this] { OnClickShop(); });
    // Offered inside a level once per installation, to a player who has played before.
    if (Context::hasDailyReward && engine::Settings::GetInt(SettingsKey::hasPlayGame, 0) == 1 &&
        engine::Settings::GetInt(SettingsKey::ShowDailyIngame, 0) == 0) {
        engine::Settings::SetInt(SettingsKey::ShowDailyIngame, 1);
        if (GUIManager* gui = GUIManager::Instance()) gui->ShowPanelDailyLogin();
    }
}

void PanelStartWorld::OnClickShop() {
    if (GUIManager* gui = GUIManager::Instance()) gui->ShowPanelShopStart();
}

void PanelStartWorld::OnEnable() {
    if (textWorld) textWorld->text = GamePlayController::WorldTitle(GameData::world);
    if (iconHead) iconHead->sprite = HeadOfCurrentSkin();
    if (textLife) textLife->text = "x " + std::to_string(GameData::life);
}

void PanelStartWorld::OnClickContinue() {
    gameObject().SetActive(false);
    if (GUIManager* gui = GUIManager::Instance()) gui->SetIconBullet();
    // 1_1, hidden levels and starts at a pipe exit begin at once; the other levels offer the
    // boost items first, and the boost panel's start button begins play.
    const std::string& level = GameData::world;
    GUIManager* gui = GUIManager::Instance();
    GamePlayController* play = GamePlayController::Instance();
    const bool atPipe = play && play->mapLoader && play->mapLoader->isOutPipe;
    const bool atOnce = level.find('_') == std::string::npos || level == "1_1" || atPipe || !gui ||
                        !gui->panelBoostItem;
    if (!atOnce) {
        gui->ShowPanelBoost(false);
        return;
    }
    if (play) play->StartGame();
}

namespace {

// The menu must not start on the level's frozen clock (its free-coin wait runs on it).
void LoadMainMenu() {
    engine::Time::timeScale = 1;
    LoadingSceneManager::LoadScene("MainMenu");
}

}  // namespace

void PanelStartWorld::OnClickHome() {
    Context::coinCollect = 0;  // what an earlier level left, as the pause panel's home does
    LoadMainMenu();
}

void PanelStartWorld::OnClickReset() {
    ConfirmPopup::Init()->ShowPopupYesNoWithClose(
        "Reset Data", "Your game will be reset. Are you sure?", [this] { ResetGame(); }, {}, "Yes",
        "No");
}

void PanelStartWorld::ResetGame() {
    GameData::ResetData();
    GameData::SaveData();
    Context::coinCollect = 0;
    LoadMainMenu();
}

void PanelStartWorld::OnClickFreeCoin() {
    if (engine::Time::time < Context::nextTimeFreeCoin) return;
    engine::Handle<PanelStartWorld> panel(this);
    Context::ShowVideoAds(
        "free_coin_menu",
        [panel] {
            if (panel) panel->OnVideoCompleted();
        },
        [panel] {
            if (panel) panel->OnVideoFailed();
        });
}

void PanelStartWorld::OnVideoCompleted() {
    Context::nextTimeFreeCoin = static_cast<float>(engine::Time::time) + kFreeCoinWait;
    int coins = engine::Random::Range(kFreeCoinMin, kFreeCoinMax + 1);
    GameData::coin += coins;
    GameData::SaveCoin();
    // The HUD under the panel shows the coins too.
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateCoin();
    ConfirmPopup::Init()->ShowConfirmBox(
        "Congratulation", "You got " + std::to_string(coins) + " coins", {}, {}, "Claim");
    MaxAdController::Instance()->ShowBanner();
}

void PanelStartWorld::OnVideoFailed() {
    MaxAdController::Instance()->ShowBanner();
}

}  // namespace game
