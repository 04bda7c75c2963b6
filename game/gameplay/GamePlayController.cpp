/*
 * Runs one play of a level: the clock, the coin and life counts, and what follows a win, a death
 * or a time-out. Start fills the labels and opens the start panel, StartGame sets the clock, and
 * Update counts it down until isEndGame or isLevelWon stops it. A death or a time-out leads to the
 * continue offer while revives remain, and otherwise to LoseLife, which reloads the level or ends
 * the game. Coins, lives and the current world are kept in GameData, while the clock and the flags
 * belong to this object.
 */
#include "game/gameplay/GamePlayController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {
void SetText(engine::Text* text, const std::string& value) {
    // Labels are optional: a scene without one skips the update.
    if (text) text->text = value;
}
}  // namespace

std::string GamePlayController::WorldTitle(const std::string& world) {
    // "1_2" becomes "World 1-2"; a name with no underscore is shown as "Hidden World", whatever it
    // is.
    if (world.find('_') == std::string::npos) return "Hidden World";
    std::string shown = world;
    std::replace(shown.begin(), shown.end(), '_', '-');
    return "World " + shown;
}

void GamePlayController::Start() {
    if (guiManager && guiManager->panelStartWorld)
        guiManager->panelStartWorld->gameObject().SetActive(true);
    MaxAdController::Instance()->ShowBanner();
    indexEnemy = 0;
    SetText(textWorld, WorldTitle(GameData::world));
    UpdateCoin();
    UpdateLive();
    numberRevive = 0;
    ShowTime();
}

void GamePlayController::StartGame() {
    MaxAdController::Instance()->HideBanner();
    // With a map loader, starting the world is left to it; without one the time scale is released
    // here, or the world would stay frozen.
    if (mapLoader)
        mapLoader->StartGame();
    else
        engine::Time::timeScale = 1;
    timePlay = kTimePlay;
    ShowTime();
}

void GamePlayController::Update() {
    // Either flag stops the clock, so a won level cannot time out behind its panels.
    if (isEndGame || isLevelWon) return;
    if (timePlay > 0) {
        timePlay -= engine::Time::deltaTime;
        ShowTime();
        return;
    }
    // Reached on the frame after the timer hits zero: 0.01 left and a frame of 0.02 first show
    // "Time: 0", and the next update ends the play. The flag is set before TimeOut is called, so
    // this happens once until Revive clears it.
    isEndGame = true;
    if (guiManager) guiManager->TimeOut();
}

void GamePlayController::ShowTime() {
    // The text changes once a second; rebuilding it only then keeps the frame free of
    // allocations and the rendered text cached.
    // The last frame may take the timer just below zero; the text never shows "Time: -1".
    int seconds = std::max(0, static_cast<int>(std::floor(timePlay)));
    // With no label, shownSeconds_ is left alone, so a label assigned later still gets its first
    // text.
    if (seconds == shownSeconds_ || !textTime) return;
    shownSeconds_ = seconds;
    textTime->text = "Time: " + std::to_string(seconds);
}

void GamePlayController::GotCoin() {
    GameData::coin += 1;
    UpdateCoin();
    // Kept apart from GameData::coin, which is the player's whole purse and not just what was
    // picked up.
    Context::coinCollect += 1;
}

void GamePlayController::GotLife() {
    GameData::life += 1;
    UpdateLive();
}

void GamePlayController::UpdateCoin() {
    SetText(textCoin, "x" + std::to_string(GameData::coin));
}

void GamePlayController::UpdateLive() {
    SetText(textLive, "x" + std::to_string(GameData::life));
}

bool GamePlayController::CanRevive() const {
    // Each entry of reviveConfig allows one revive: with two entries, 0 and 1 used still pass and
    // 2 does not. An empty list means no revives.
    return numberRevive < static_cast<int>(GameData::reviveConfig.size());
}

void GamePlayController::OnPlayerDie() {
    if (CanRevive()) {
        // Frozen before the offer opens, so nothing moves while the player decides; Revive sets
        // the time going again.
        engine::Time::timeScale = 0;
        if (guiManager) guiManager->ShowPanelContinue();
        return;
    }
    LoseLife();
}

void GamePlayController::LoseLife() {
    GameData::life -= 1;
    UpdateLive();
    // From 2 lives the player drops to 1 and the level reloads; from 1 the count reaches 0 and the
    // game is over. In that case the saved progress is reset and no scene is loaded here.
    if (GameData::life <= 0) {
        if (guiManager) guiManager->ShowPanelGameOver();
        GameData::ResetSaveData();
        return;
    }
    // Saved before the scene is loaded, so the lost life is not given back by the reload.
    GameData::SaveData();
    // Shown only when one is loaded and the interval since the last one has passed.
    MaxAdController::Instance()->ShowInterstitial({});
    LoadingSceneManager::LoadScene("MainGame");
}

void GamePlayController::Revive() {
    numberRevive += 1;
    // Clearing this restarts the clock in Update, and lets the pause and shop buttons work again.
    isEndGame = false;
    // Raises the clock to kTimeAfterRevive at the least. After a time-out it is at or below zero
    // and gets that full amount; a player who died with more left keeps it.
    timePlay = std::max(timePlay, kTimeAfterRevive);
    ShowTime();
    engine::Time::timeScale = 1;
    GameData::playerState = PlayerState::NORMAL;
    if (characterController) {
        // The player is moved first, because the camera is then placed by the player's new
        // position.
        characterController->RespawnFromSavePoint();
        if (mapLoader) mapLoader->ResetCamPos(characterController->transform().position());
        characterController->gameObject().SetActive(true);
        characterController->Reset();
    }
    // A time-out hid the movement controls; play goes on, so they come back.
    if (guiManager && guiManager->panelController) guiManager->panelController->SetActive(true);
}

bool GamePlayController::CheckCanBoost() const {
    if (!characterController || !mapLoader || !mapLoader->cameraBoundaries) return false;
    const engine::CameraNumericBoundaries& limits = *mapLoader->cameraBoundaries;
    float left = limits.leftBoundary, right = limits.rightBoundary;
    float p = DataManager::PercentBoostRevive();
    // True while the player is in the first part of the level, measured between the camera limits.
    // With limits 0 and 200 and a share of 0.5, x must be below 100.
    return characterController->transform().position().x < left + (right - left) * p;
}

int GamePlayController::SpawnEnemy() {
    // Hands out a number and creates nothing. Start sets the counter to 0 and the increment comes
    // first, so the first enemy gets 1.
    return ++indexEnemy;
}

void GamePlayController::WinLevel() {
    // Stops the clock in Update, and makes a time-out notice that is already up end without
    // costing a life.
    isLevelWon = true;
}

void GamePlayController::ShowPanelBonus() {
    // Marked as won before any panel opens, so the time cannot run out while the wheel is on
    // screen.
    WinLevel();
    if (guiManager && guiManager->panelFreeCoin) {
        guiManager->panelFreeCoin->SetActive(true);
        return;
    }
    // A scene without the bonus wheel goes straight on to the level the caller saved.
    engine::Log::Warning("Level complete: going on to " + GameData::world);
    CompleteWorld();
}

void GamePlayController::CompleteWorld() {
    if (guiManager && guiManager->panelCompleteWorld) {
        guiManager->panelCompleteWorld->SetActive(true);
        return;
    }
    // With no level-complete panel there is no button to wait for, so the game scene is loaded
    // straight away.
    LoadingSceneManager::LoadScene("MainGame");
}

}  // namespace game
