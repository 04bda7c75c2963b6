#include "game/gameplay/PanelGameOver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/services/FBAnalytics.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

void PanelGameOver::Awake() {
    if (buttonContinue) buttonContinue->onClick.Add([this] { OnClickContinue(); });
    if (buttonReturn) buttonReturn->onClick.Add([this] { OnClickReturn(); });
}

void PanelGameOver::OnEnable() {
    if (textNotEnoughCoin) textNotEnoughCoin->SetActive(false);
}

void PanelGameOver::OnClickContinue() {
    if (GameData::coin < numberCoinContinue) {
        if (textNotEnoughCoin) textNotEnoughCoin->SetActive(true);
        return;
    }
    GameData::coin -= numberCoinContinue;
    GameData::life = 1;
    // Puts the coins, the life, the level and the power state back into the reset store; the
    // boost stocks stay reset.
    GameData::SaveData();
    FBAnalytics::LogGameOver();
    MaxAdController::Instance()->ShowInterstitial({});
    LoadingSceneManager::LoadScene("MainGame");
}

void PanelGameOver::OnClickReturn() {
    GameData::ResetData();
    GameData::SaveData();
    // The coins of the lost game are not paid out at a later level's end.
    Context::coinCollect = 0;
    MaxAdController::Instance()->ShowInterstitial({});
    // The menu must not start on the level's frozen clock (its free-coin wait runs on it).
    engine::Time::timeScale = 1;
    LoadingSceneManager::LoadScene("MainMenu");
}

}  // namespace game
