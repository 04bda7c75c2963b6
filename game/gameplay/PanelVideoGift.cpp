/*
 * Draws one reward by weight and plays a roulette that ends on it. The draw is made before the
 * arrow moves, so the animation only reveals a result already held in indexItem, which encodes
 * both the number of steps and the entry. OnEnable runs ahead of Start on the first showing and
 * just hides the close button; Start then draws and launches the routine. On later showings
 * OnEnable settles a reward still owed, and the granted_ flag shared by both paths keeps it from
 * being paid twice.
 */
#include "game/gameplay/PanelVideoGift.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameData.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/player/CharacterController.h"

namespace game {

namespace {

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

}  // namespace

void PanelVideoGift::Start() {
    if (buttonClose) buttonClose->onClick.Add([this] { OnClickClose(); });
    Draw();
    // The resting position is taken before the routine starts, because PlaceArrow reuses its
    // height at each step.
    if (arrow)
        if (auto* rect = arrow->GetComponent<engine::RectTransform>()) pos = rect->position();
    started_ = true;
    StartCoroutine(IEGetBonus());
}

void PanelVideoGift::OnEnable() {
    if (!started_) {
        Show(buttonClose, false);
        return;
    }
    // Shown again: the draw stands. A roulette cut short by the panel's hiding still pays.
    if (!granted_ && DrawnEntry() >= 0) {
        const int frame = DrawnEntry();
        if (frame < static_cast<int>(imageFrameCoin.size()) && imageFrameCoin[frame])
            imageFrameCoin[frame]->sprite = spriteActive;
        PlaceArrow(frame);
        ActiveItem();
    }
    Show(buttonClose, true);
}

int PanelVideoGift::Draw() {
    listItem.clear();
    // An entry gets as many tickets as its weight: weights 1 and 3 give 0, 1, 1, 1, so the second
    // entry wins three times in four. A weight of 0 or less gives no ticket.
    for (size_t i = 0; i < items.size(); ++i)
        for (int t = 0; t < items[i].weight; ++t)
            listItem.push_back(static_cast<int>(i));
    Shuffle(listItem);
    if (listItem.empty()) {
        engine::Log::Error("Video gift without tickets: nothing to draw");
        indexItem = -1;
        return -1;
    }
    const int drawn = listItem[engine::Random::Range(0, static_cast<int>(listItem.size()))];
    // With 5 entries and entry 3 drawn this is 3 + 2 × 5 = 13. DrawnEntry gets the entry back as
    // 13 % 5 = 3, so items must not change size after the draw.
    indexItem = drawn + kRounds * static_cast<int>(items.size());
    return drawn;
}

int PanelVideoGift::DrawnEntry() const {
    if (indexItem < 0 || items.empty()) return -1;
    return indexItem % static_cast<int>(items.size());
}

void PanelVideoGift::PlaceArrow(int frame) {
    if (!arrow || frame < 0 || frame >= static_cast<int>(imageFrameCoin.size()) ||
        !imageFrameCoin[frame])
        return;
    auto* rect = arrow->GetComponent<engine::RectTransform>();
    auto* target = imageFrameCoin[frame]->GetComponent<engine::RectTransform>();
    if (rect && target) rect->SetPosition({target->position().x, pos.y});
}

engine::Routine PanelVideoGift::IEGetBonus() {
    const int frames = static_cast<int>(imageFrameCoin.size());
    // Without frames or a drawn entry there is no roulette to wait for, so the player can close
    // the panel at once.
    if (frames == 0 || DrawnEntry() < 0) {
        Show(buttonClose, true);
        co_return;
    }
    SoundController* sound = SoundController::Instance();
    // The last step counts too: an indexItem of 13 makes 14 steps, about 2.1 seconds. The arrow
    // stops at the drawn entry because there are as many frames as items. The waits use real time
    // since the game clock stands still.
    for (int s = 0; s <= indexItem; ++s) {
        PlaceArrow(s % frames);
        co_await engine::WaitForSecondsRealtime(kStepSeconds);
        sound->PlaySound(sound->soundCoin);
    }
    if (engine::Image* frame = imageFrameCoin[indexItem % frames]) frame->sprite = spriteActive;
    ActiveItem();
    co_await engine::WaitForSecondsRealtime(kShowClose);
    Show(buttonClose, true);
}

void PanelVideoGift::ActiveItem() {
    const int d = DrawnEntry();
    if (granted_ || d < 0) return;
    // Set before paying, so a later OnEnable finds nothing owed.
    granted_ = true;
    const ItemVideoConfig& item = items[d];
    engine::Log::Error("Video gift: " + FrameBoostItem::ItemName(item.type));
    GamePlayController* play = GamePlayController::Instance();
    CharacterController* player = play ? play->characterController : nullptr;
    switch (item.type) {
        case Item::COIN:
            GameData::coin += item.amount;
            // Coins are stored at once, then the HUD is refreshed; the power-ups act directly on
            // the player and need one in the level.
            GameData::SaveCoin();
            if (play) play->UpdateCoin();
            break;
        case Item::MUSHROOM:
            if (player) player->ActiveItemMushroom();
            break;
        case Item::BULLET:
            if (player) player->ActiveItemBullet();
            break;
        case Item::SHIELD:
            if (player) player->ActiveItemShield();
            break;
        case Item::LIVE:
        case Item::NONE:
            break;
    }
}

void PanelVideoGift::OnClickClose() {
    gameObject().SetActive(false);
    // Closing undoes the freeze: both the clock and the controller's pause flag are released.
    engine::Time::timeScale = 1;
    if (GamePlayController* play = GamePlayController::Instance()) play->isPause = false;
}

}  // namespace game
