#include "game/gameplay/PanelPause.h"

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/BuildSettings.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

void PanelPause::Awake() {
    if (buttonRate) buttonRate->onClick.Add([this] { OnClickRate(); });
    if (buttonSound) buttonSound->onClick.Add([this] { OnClickSound(); });
    if (buttonHome) buttonHome->onClick.Add([this] { OnClickHome(); });
    if (buttonResume) buttonResume->onClick.Add([this] { OnClickResume(); });
    isSoundOn = DataManager::IsSoundOn();
    RefreshSound();
}

void PanelPause::RefreshSound() {
    if (imageSound) imageSound->sprite = isSoundOn ? spriteSoundOn : spriteSoundOff;
}

void PanelPause::OnClickSound() {
    isSoundOn = !isSoundOn;
    DataManager::SetIsSoundOn(isSoundOn);
    SoundController::Instance()->UpdateSound();
    RefreshSound();
}

std::string PanelPause::StoreUrl() {
    return BuildSettings::StoreLink() + "?id=" + engine::Platform::ApplicationIdentifier();
}

void PanelPause::OnClickRate() {
    engine::Platform::OpenURL(StoreUrl());
}

void PanelPause::OnClickHome() {
    // The menu must not open with the level's frozen clock (its free-coin wait runs on it).
    engine::Time::timeScale = 1;
    // The level is left unfinished: its pickups stay in the purse, but the next level's
    // complete panel counts and doubles only what that level gave.
    Context::coinCollect = 0;
    LoadingSceneManager::LoadScene("MainMenu");
}

void PanelPause::OnClickResume() {
    MaxAdController::Instance()->HideBanner();
    gameObject().SetActive(false);
    if (GamePlayController* play = GamePlayController::Instance()) play->isPause = false;
    engine::Time::timeScale = 1;
}

}  // namespace game
