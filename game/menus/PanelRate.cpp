/*
 * Collects a star rating and acts on it once. A star click goes through Rate, which repaints the
 * row and unlocks the confirm button; RateNow then logs the choice, opens the store or shows an
 * interstitial, switches the offer off and loads the game scene.
 */
#include "game/menus/PanelRate.h"

#include <string>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelPause.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"
#include "platform/analytics/AnalyticsService.h"

namespace game {

namespace {

constexpr engine::Color kStarOff{0, 0, 0, 1};
constexpr engine::Color kStarOn{1, 1, 1, 1};

}  // namespace

void PanelRate::Awake() {
    for (size_t i = 0; i < btnStars.size(); ++i)
        if (btnStars[i]) btnStars[i]->onClick.Add([this, i] { Rate(static_cast<int>(i) + 1); });
    if (buttonRate) buttonRate->onClick.Add([this] { RateNow(); });
}

void PanelRate::Start() {
    // Starts with dark stars and the confirm button off.
    Rate(0);
}

void PanelRate::Rate(int star) {
    for (size_t i = 0; i < btnStars.size(); ++i) {
        engine::Button* button = btnStars[i];
        if (!button) continue;
        engine::Graphic* image = button->targetGraphic
                                     ? button->targetGraphic
                                     : button->gameObject().GetComponent<engine::Graphic>();
        // Indexes start at zero, so a rating of 3 lights stars 0, 1 and 2.
        if (image) image->color = static_cast<int>(i) < star ? kStarOn : kStarOff;
    }
    currentStar = star;
    if (buttonRate) buttonRate->interactable = star > 0;
}

void PanelRate::RateNow() {
    if (currentStar <= 0) return;  // the button is off until a star is chosen
    platform::analytics::Analytics::LogEvent("Rate_" + std::to_string(currentStar));
    // With kStoreStars at 4, a 3 leads to the interstitial and a 4 to the store; both then go on
    // to the lines below.
    if (currentStar < kStoreStars)
        RateStar();
    else
        engine::Platform::OpenURL(PanelPause::StoreUrl());
    DataManager::SetShowRate(false);
    ClosePanel();
}

void PanelRate::RateStar() {
    MaxAdController::Instance()->ShowInterstitial({});
}

void PanelRate::ClosePanel() {
    gameObject().SetActive(false);
    LoadingSceneManager::LoadScene("MainGame");
}

}  // namespace game
