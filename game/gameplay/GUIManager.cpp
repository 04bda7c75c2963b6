/*
 * Turns player input and game events into panels on the in-game interface, and freezes the world
 * behind those that wait for a choice. Each frame it refreshes the fire button, then reads the
 * pause key, then clears a banner that lies over live controls. Showing a panel means activating
 * its root object, so whether a panel is open is read back from the objects themselves and kept
 * nowhere else. The shared state is engine::Time::timeScale together with the isPause, isEndGame
 * and isLevelWon flags of GamePlayController; pause, shop and time-out consult them before acting.
 */
#include "game/gameplay/GUIManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/menus/BasePopup.h"
#include "game/menus/PanelShopController.h"
#include "game/player/CharacterController.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {
// A panel the scene never made counts as hidden. activeSelf is the panel's own switch, so a hidden
// parent does not change the answer.
bool Shown(const engine::Component* panel) {
    return panel && panel->gameObject().activeSelf();
}
bool Shown(const engine::GameObject* panel) {
    return panel && panel->activeSelf();
}
}  // namespace

// The button pointers must be set before this runs: one that is still null gets no listener.
void GUIManager::Awake() {
    if (buttonPause) buttonPause->onClick.Add([this] { OnClickPause(); });
    if (buttonShop) buttonShop->onClick.Add([this] { OnClickShop(); });
    SetIconBullet();
}

void GUIManager::SetIconBullet() {
    if (!iconBullet || spriteBullet.empty()) return;
    int weapon = DataManager::CurrentWeapon();
    // With three sprites, a stored weapon of 3 or -1 falls back to 0, which exists because an
    // empty list has already returned.
    if (weapon < 0 || weapon >= static_cast<int>(spriteBullet.size())) weapon = 0;
    iconBullet->sprite = spriteBullet[weapon];
}

void GUIManager::Update() {
    // The key comes before the banner check: a pause opened this frame has already set timeScale
    // to 0, so the banner it asks for is left standing.
    UpdateFireButton();
    ReadPauseKey();
    KeepBannerOffControls();
}

bool GUIManager::IsLevelEndShown() const {
    // The continue, game-over and time-out panels stay out of this list: TimeOut and IETimeOut use
    // it to give way to a won level, not to a lost one.
    return Shown(panelEndWorld) || Shown(panelFreeCoin) || Shown(panelCompleteWorld) ||
           Shown(panelRate);
}

bool GUIManager::IsPanelShown() const {
    // The shop behind the shop button is not listed; AreControlsLive is still false under it,
    // because OnClickShop stops the time scale.
    return IsLevelEndShown() || Shown(panelPause) || Shown(panelStartWorld) ||
           Shown(panelContinue) || Shown(panelGameOver) || Shown(panelTimeOut) ||
           Shown(panelVideoGift) || (panelBoostItem && panelBoostItem->gameObject().activeSelf());
}

bool GUIManager::AreControlsLive() const {
    return panelController && panelController->activeInHierarchy() && engine::Time::timeScale > 0 &&
           !IsPanelShown();
}

// The banner strip spans the bottom edge, where the thumbs are. Screens show it while they
// wait for a choice; whatever asks for it while play runs under the fingers (a late ad
// callback, say) does not keep it there.
void GUIManager::KeepBannerOffControls() {
    MaxAdController* ads = MaxAdController::Instance();
    // The cheap test goes first, so the panels are walked through only while a banner is wanted.
    if (ads->bannerWanted() && AreControlsLive()) ads->HideBanner();
}

void GUIManager::UpdateFireButton() {
    if (!buttonFire) return;
    // Two separate conditions: the SPECIAL state decides whether the button is there at all,
    // CanFireBullet whether it can be pressed right now.
    bool special = GameData::playerState == PlayerState::SPECIAL;
    engine::GameObject& object = buttonFire->gameObject();
    if (object.activeSelf() != special) object.SetActive(special);
    GamePlayController* play = GamePlayController::Instance();
    CharacterController* player = play ? play->characterController : nullptr;
    // With no controller or no player the button is treated as waiting: not interactable, and at
    // alpha 0.2.
    bool canFire = player && player->CanFireBullet();
    buttonFire->interactable = canFire;
    if (canvasButtonFire) canvasButtonFire->alpha = canFire ? kFireAlphaReady : kFireAlphaWaiting;
}

void GUIManager::ReadPauseKey() {
    const bool back = engine::Input::GetKeyDown(engine::Key::Escape) ||
                      engine::Input::GetKeyDown(engine::Key::Back);
    // P just toggles the pause panel. The popup, gift and shop branches below also ask for `back`,
    // so P passes them by.
    if (!back && !engine::Input::GetKeyDown(engine::Key::P)) return;
    // Back closes a popup over the level first, as its close button would.
    if (BasePopup* popup = BasePopup::CurrentPopup();
        back && popup && popup->gameObject().activeInHierarchy()) {
        // One press closes one thing: each branch returns, so the panel under the popup stays open
        // until the next press.
        popup->OnClickClose();
        return;
    }
    if (Shown(panelPause)) {
        panelPause->OnClickResume();
        return;
    }
    // Back takes the gift's reward as its close button does, once that button is there.
    if (back && Shown(panelVideoGift)) {
        if (panelVideoGift->buttonClose && panelVideoGift->buttonClose->gameObject().activeSelf())
            panelVideoGift->OnClickClose();
        // The return is outside the inner test, so a press made before the close button appears is
        // used up here and reaches no later branch.
        return;
    }
    // Back closes a shop as its close button does.
    for (PanelShopController* shop : {panelShopStart, panelShop})
        if (back && Shown(shop)) {
            // The start panel's shop is tried before the in-game one, and the return keeps a
            // single press from closing both.
            shop->OnClickClose();
            return;
        }
    // The key stands for the pause button, which no one can reach while another panel covers
    // the screen or the world is frozen for a death or the start.
    if (Shown(panelStartWorld) || engine::Time::timeScale == 0) return;
    OnClickPause();
}

void GUIManager::OnApplicationPause(bool paused) {
    // Coming back to the foreground does nothing by itself; the player finds the pause panel and
    // resumes from there.
    if (!paused) return;
    GamePlayController* play = GamePlayController::Instance();
    if (!play || play->isEndGame) return;
    // Saved before the checks below, so coins are kept even when the level is already paused or
    // frozen.
    GameData::SaveCoin();
    if (Shown(panelPause) || Shown(panelStartWorld) || engine::Time::timeScale == 0) return;
    Pause(false);
}

void GUIManager::OnClickPause() {
    Pause(true);
}

void GUIManager::Pause(bool offerAd) {
    GamePlayController* play = GamePlayController::Instance();
    // Once the clock has run out the world is frozen by TimeOut; a pause on top of it could be
    // resumed and set the level going again.
    if (play && play->isEndGame) return;
    engine::Time::timeScale = 0;
    if (play) play->isPause = true;
    if (panelPause) panelPause->gameObject().SetActive(true);
    if (!offerAd) return;
    MaxAdController* ads = MaxAdController::Instance();
    // The banner waits for the interstitial's callback, or shows at once if none is ready. The
    // callback captures nothing, so it does not depend on this object being alive when the ad
    // closes.
    if (ads->CheckInterstitialReady())
        ads->ShowInterstitial([] { MaxAdController::Instance()->ShowBanner(); });
    else
        ads->ShowBanner();
}

void GUIManager::OnClickShop() {
    GamePlayController* play = GamePlayController::Instance();
    if (play && play->isEndGame) return;
    engine::Time::timeScale = 0;
    if (play) play->isPause = true;
    if (panelShop) panelShop->gameObject().SetActive(true);
}

void GUIManager::ShowPanelShopStart() {
    if (!panelShopStart && panelShopStartTemplate) {
        panelShopStart = SimplePool::Spawn<PanelShopController>(panelShopStartTemplate);
        // The pointer is still null after a failed spawn, so the next call tries again.
        if (!panelShopStart) return;
        // Fitted over the whole interface, on top of what it holds.
        panelShopStart->transform().SetParent(&transform(), false);
        panelShopStart->transform().SetLocalScale({1, 1, 1});
        if (auto* rect = panelShopStart->GetComponent<engine::RectTransform>()) rect->Stretch();
        // Set once, when the shop is made; later calls reuse the same panel and just show it.
        panelShopStart->isShopIngame = true;
        panelShopStart->isShopStart = true;
    }
    if (panelShopStart) panelShopStart->gameObject().SetActive(true);
}

void GUIManager::TimeOut() {
    // A won level is past its clock; its panels own the screen.
    if (IsLevelEndShown()) return;
    // GamePlayController::Update sets isEndGame before calling here, so one run-out of the clock
    // starts one coroutine.
    engine::Time::timeScale = 0;
    if (panelController) panelController->SetActive(false);
    if (panelTimeOut) panelTimeOut->SetActive(true);
    StartCoroutine(IETimeOut());
}

engine::Routine GUIManager::IETimeOut() {
    // Real seconds, because timeScale is 0 by now and a wait in game time would not end.
    co_await engine::WaitForSecondsRealtime(kTimeOutNotice);
    if (panelTimeOut) panelTimeOut->SetActive(false);
    GamePlayController* play = GamePlayController::Instance();
    // Asked again after the wait, since the level may have been won while the notice was up.
    if (!play || play->isLevelWon || IsLevelEndShown()) co_return;
    // The same choice OnPlayerDie makes; the world is already frozen here.
    if (play->CanRevive())
        ShowPanelContinue();
    else
        play->LoseLife();
}

void GUIManager::ShowPanelContinue() {
    // Counted before the panel is looked at, so the count is right in scenes with and without one.
    ++continueRequests;
    if (panelContinue) {
        panelContinue->SetActive(true);
        return;
    }
    engine::Log::Warning("Continue offer requested (" + std::to_string(continueRequests) + ")");
}

void GUIManager::ShowPanelGameOver() {
    ++gameOverRequests;
    if (panelGameOver) {
        panelGameOver->SetActive(true);
        return;
    }
    engine::Log::Warning("Game over");
}

void GUIManager::ShowPanelRate() {
    if (panelRate) panelRate->SetActive(true);
}

void GUIManager::ShowPanelDailyLogin() {
    // The built panel is kept in panelDailyLogin, so the builder runs again only if it returned
    // null.
    if (!panelDailyLogin && panelDailyLoginTemplate)
        panelDailyLogin = panelDailyLoginTemplate(transform());
    if (panelDailyLogin) panelDailyLogin->SetActive(true);
}

void GUIManager::ShowPanelVideoGift() {
    engine::Time::timeScale = 0;
    if (GamePlayController* play = GamePlayController::Instance()) play->isPause = true;
    if (panelVideoGift) panelVideoGift->gameObject().SetActive(true);
}

void GUIManager::ShowPanelBoost(bool isRevive) {
    if (!panelBoostItem) return;
    // Set before the panel is activated, so whatever runs on its showing already finds the right
    // mode.
    panelBoostItem->isBoostRevive = isRevive;
    panelBoostItem->gameObject().SetActive(true);
}

}  // namespace game
