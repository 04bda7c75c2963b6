/*
 * Plays a bonus wheel over a frozen world. Enabling the panel stops game time, resets the wheel
 * and starts a routine that steps an arrow along the coin frames, marks the winner and pays its
 * amount. A video can add more, and its callback may come before or after the routine's own
 * payment; granted_ and doubled_ keep either part from being paid twice. Closing hides the panel
 * and passes on to CompleteWorld.
 */
#include "game/menus/PanelFreeCoinController.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void RefreshHudCoins() {
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateCoin();
}

}  // namespace

// Steps count from one and frames from zero: 12 steps over 5 frames give (12 - 1) % 5 = 1, the
// frame where the loop in IEGetBonus last puts the arrow. Fewer than one step counts as one;
// without frames the result is -1.
int PanelFreeCoinController::WinningFrame(int steps, int frames) {
    if (frames <= 0) return -1;
    return (std::max(steps, 1) - 1) % frames;
}

void PanelFreeCoinController::Awake() {
    if (buttonDouble) buttonDouble->onClick.Add([this] { OnClickDouble(); });
    if (buttonClose) buttonClose->onClick.Add([this] { OnClickClose(); });
    if (buttonCloseAfterDouble) buttonCloseAfterDouble->onClick.Add([this] { OnClickClose(); });
    // Saved before a win can replace a sprite; a missing frame still gets a null entry so the
    // indexes match imageFrameCoin.
    for (engine::Image* frame : imageFrameCoin)
        frameSprites_.push_back(frame ? frame->sprite : nullptr);
}

void PanelFreeCoinController::OnEnable() {
    engine::Time::timeScale = 0;
    ResetWheel();
    // Recorded on the first opening only, since later the arrow stands where the last run left it.
    if (arrow && !hasPos_) {
        if (auto* rect = arrow->GetComponent<engine::RectTransform>()) pos = rect->position();
        hasPos_ = true;
    }
    StartCoroutine(IEGetBonus());
    MaxAdController::Instance()->ShowBanner();
}

void PanelFreeCoinController::ResetWheel() {
    coinBonus = 0;
    // Until a frame has won, -1 makes OnDoubleCoin ignore a video.
    winningFrame_ = -1;
    frameAmount_ = 0;
    granted_ = doubled_ = false;
    Show(buttonDouble, false);
    Show(buttonClose, false);
    Show(buttonCloseAfterDouble, false);
    for (size_t i = 0; i < imageFrameCoin.size(); ++i)
        if (imageFrameCoin[i] && i < frameSprites_.size())
            imageFrameCoin[i]->sprite = frameSprites_[i];
    for (size_t i = 0; i < textCoinBonus.size(); ++i)
        if (textCoinBonus[i])
            textCoinBonus[i]->text = std::to_string(i < amountCoin.size() ? amountCoin[i] : 0);
}

void PanelFreeCoinController::OnDisable() {
    GameData::SaveCoin();
}

// Takes x from the frame and keeps the recorded height, so the arrow only moves sideways.
void PanelFreeCoinController::PlaceArrow(int frame) {
    if (!arrow || frame < 0 || frame >= static_cast<int>(imageFrameCoin.size())) return;
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    auto* target = imageFrameCoin[frame]->GetComponent<engine::RectTransform>();
    if (rect && target) rect->SetPosition({target->position().x, pos.y});
}

engine::Routine PanelFreeCoinController::IEGetBonus() {
    const int frames = static_cast<int>(imageFrameCoin.size());
    if (frames == 0) {
        engine::Log::Error("Bonus wheel without coin frames: nothing to win");
        Show(buttonClose, true);
        co_return;
    }
    // The default bounds give 12 to 17 steps; the minimum of one ensures that there is a winner.
    temp = std::max(
        1, engine::Random::Range(static_cast<int>(rangeRandom.x), static_cast<int>(rangeRandom.y)));
    SoundController* sound = SoundController::Instance();
    for (int i = 0; i < temp; ++i) {
        PlaceArrow(i % frames);
        // Real time is needed because timeScale is 0 here.
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
        sound->PlaySound(sound->soundCoin);
    }
    winningFrame_ = WinningFrame(temp, frames);
    if (imageFrameCoin[winningFrame_]) imageFrameCoin[winningFrame_]->sprite = spriteActive;
    frameAmount_ =
        winningFrame_ < static_cast<int>(amountCoin.size()) ? amountCoin[winningFrame_] : 0;
    coinBonus = frameAmount_;
    co_await engine::WaitForSecondsRealtime(kShowDouble);
    Show(buttonDouble, true);
    co_await engine::WaitForSecondsRealtime(kShowClose);
    // A video that ended within the last second has already paid and swapped the buttons.
    if (!doubled_) Show(buttonClose, true);
    // Follows the close button without a wait between them, so the bonus is paid before a click
    // can close the panel.
    GrantBonus();
}

void PanelFreeCoinController::GrantBonus() {
    if (granted_) return;
    granted_ = true;
    GameData::coin += frameAmount_;
    GameData::SaveCoin();
    RefreshHudCoins();
}

void PanelFreeCoinController::OnClickDouble() {
    // The video may outlast the panel, so the callbacks check the handle first.
    engine::Handle<PanelFreeCoinController> panel(this);
    Context::ShowVideoAds(
        "double_coin",
        [panel] {
            if (panel) panel->OnDoubleCoin();
        },
        [panel] {
            if (panel) panel->OnVideoFailed();
        });
}

void PanelFreeCoinController::OnDoubleCoin() {
    if (doubled_ || winningFrame_ < 0) return;
    doubled_ = true;
    Show(buttonDouble, false);
    Show(buttonClose, false);
    Show(buttonCloseAfterDouble, true);
    // Pays the plain amount if the routine has not done so yet. For a frame of 100, the label then
    // shows 300 and 600 more coins are added, 700 in all.
    GrantBonus();
    coinBonus *= 3;
    if (winningFrame_ < static_cast<int>(textCoinBonus.size()) && textCoinBonus[winningFrame_])
        textCoinBonus[winningFrame_]->text = std::to_string(coinBonus);
    GameData::coin += 2 * coinBonus;
    GameData::SaveCoin();
    RefreshHudCoins();
}

void PanelFreeCoinController::OnVideoFailed() {}

void PanelFreeCoinController::OnClickClose() {
    gameObject().SetActive(false);
    if (GamePlayController* play = GamePlayController::Instance()) play->CompleteWorld();
}

}  // namespace game
