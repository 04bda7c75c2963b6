/*
 * Runs the offer of boost items before a level or after a revive. A frame's item is taken from the
 * stock, bought with coins or earned with videos, and the three ways meet in UseItem, which
 * changes the shared GameData::playerState or, for the shield, calls the player directly.
 * PanelBoostItem sets the frames from that state whenever it is shown, and its start button closes
 * the panel and lets play go on.
 */
#include "game/gameplay/PanelBoostItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterController.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

// Null is accepted, so a frame may be built without some of its buttons.
void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

CharacterController* Player() {
    GamePlayController* play = GamePlayController::Instance();
    return play ? play->characterController : nullptr;
}

}  // namespace

// The names are also used as the ending of the video placement and as keys in the state dump, so
// renaming one changes both.
std::string FrameBoostItem::ItemName(Item item) {
    switch (item) {
        case Item::MUSHROOM:
            return "MUSHROOM";
        case Item::BULLET:
            return "BULLET";
        case Item::SHIELD:
            return "SHIELD";
        case Item::COIN:
            return "COIN";
        case Item::LIVE:
            return "LIVE";
        case Item::NONE:
            break;
    }
    return "NONE";
}

void FrameBoostItem::Awake() {
    if (buttonUse) buttonUse->onClick.Add([this] { OnClickUse(); });
    if (buttonVideo) buttonVideo->onClick.Add([this] { OnClickVideo(); });
    if (buttonCoin) buttonCoin->onClick.Add([this] { OnClickCoin(); });
    numberWatchedVideo = 0;
}

// Puts the frame back on offer. Only bullets and mushrooms have a stock; other types count as 0
// and so show the coin and video buttons instead of the use button.
void FrameBoostItem::ShowItem() {
    numberItem = type == Item::BULLET     ? DataManager::NumberBullet()
                 : type == Item::MUSHROOM ? DataManager::NumberMushroom()
                                          : 0;
    if (textNumberItem) textNumberItem->text = std::to_string(numberItem) + " left";
    if (objectCheck) objectCheck->SetActive(false);
    // The "active" sprite marks an item that can still be chosen; SetActiveItem switches to the
    // normal one once it is in use.
    if (imageFrame) imageFrame->sprite = spriteFrameActive;
    if (textNotEnoughCoin) textNotEnoughCoin->gameObject().SetActive(false);
    if (numberItem <= 0) {
        Show(buttonCoin, true);
        Show(buttonVideo, true);
        Show(buttonUse, false);
        if (textVideo) textVideo->text = "0/" + std::to_string(numberVideo);
    } else {
        Show(buttonUse, true);
        Show(buttonCoin, false);
        Show(buttonVideo, false);
    }
}

// Changes only the look and the buttons and grants nothing. That lets it mark a power the player
// already has without giving it again.
void FrameBoostItem::SetActiveItem() {
    if (objectCheck) objectCheck->SetActive(true);
    if (imageFrame) imageFrame->sprite = spriteFrameNormal;
    Show(buttonUse, false);
    Show(buttonCoin, false);
    Show(buttonVideo, false);
    if (textNotEnoughCoin) textNotEnoughCoin->gameObject().SetActive(false);
}

// Grants the item and takes no payment: the callers have already reduced the stock, spent the
// coins or counted the videos.
void FrameBoostItem::UseItem() {
    SetActiveItem();
    switch (type) {
        case Item::MUSHROOM:
            GameData::playerState = PlayerState::BIG;
            if (imageProgress) imageProgress->fillAmount = 0.5f;
            break;
        case Item::BULLET:
            GameData::playerState = PlayerState::SPECIAL;
            if (imageProgress) imageProgress->fillAmount = 1;
            // The bullet power includes being big.
            if (panelBoostItem && panelBoostItem->frameBoostItem[PanelBoostItem::kMushroom])
                panelBoostItem->frameBoostItem[PanelBoostItem::kMushroom]->SetActiveItem();
            break;
        case Item::SHIELD:
            if (CharacterController* player = Player()) player->ActiveItemShield();
            break;
        default:
            break;
    }
}

// The use button is shown only when ShowItem found at least one in stock and is hidden again by
// UseItem, so a stock of 1 goes to 0 and not below.
void FrameBoostItem::OnClickUse() {
    if (type == Item::BULLET) DataManager::SetNumberBullet(DataManager::NumberBullet() - 1);
    if (type == Item::MUSHROOM) DataManager::SetNumberMushroom(DataManager::NumberMushroom() - 1);
    UseItem();
}

// With too few coins the hint appears and nothing is granted. The hint stays until the frame is
// next shown afresh or marked as in use.
void FrameBoostItem::OnClickCoin() {
    if (!GameData::SpendCoin(numberCoin)) {
        if (textNotEnoughCoin) textNotEnoughCoin->gameObject().SetActive(true);
        return;
    }
    // The coins are spent by now, so the HUD has to be brought up to date.
    if (GamePlayController* play = GamePlayController::Instance()) play->UpdateCoin();
    UseItem();
}

// The placement tells the two offers apart: a shield gives "user_item_SHIELD" before a level and
// "user_item_revive_SHIELD" after a revive.
void FrameBoostItem::OnClickVideo() {
    const bool revive = panelBoostItem && panelBoostItem->isBoostRevive;
    Context::ShowVideoAds((revive ? "user_item_revive_" : "user_item_") + ItemName(type),
                          [this] { OnVideoCompleted(); }, [this] { OnVideoFailed(); });
}

// With two videos needed, the first shows "1/2" and grants nothing; the second shows "2/2" and
// uses the item.
void FrameBoostItem::OnVideoCompleted() {
    numberWatchedVideo += 1;
    if (textVideo)
        textVideo->text = std::to_string(numberWatchedVideo) + "/" + std::to_string(numberVideo);
    if (numberWatchedVideo >= numberVideo) UseItem();
}

void PanelBoostItem::Awake() {
    // OnClickStart is virtual, so this one hookup also serves the revive panel with its own
    // version.
    if (buttonStart) buttonStart->onClick.Add([this] { OnClickStart(); });
}

// Offers only what the player lacks: a NORMAL player gets both power items, a BIG one just the
// bullet, a SPECIAL one neither. The shield is not part of that state and is offered at each
// showing.
void PanelBoostItem::OnEnable() {
    FrameBoostItem* mushroom = frameBoostItem[kMushroom];
    FrameBoostItem* bullet = frameBoostItem[kBullet];
    switch (GameData::playerState) {
        case PlayerState::NORMAL:
            if (mushroom) mushroom->ShowItem();
            if (bullet) bullet->ShowItem();
            break;
        case PlayerState::BIG:
            if (mushroom) mushroom->SetActiveItem();
            if (bullet) bullet->ShowItem();
            break;
        case PlayerState::SPECIAL:
            if (mushroom) mushroom->SetActiveItem();
            if (bullet) bullet->SetActiveItem();
            break;
    }
    if (frameBoostItem[kShield]) frameBoostItem[kShield]->ShowItem();
    // The power bar starts from what the player already has.
    if (mushroom && mushroom->imageProgress)
        mushroom->imageProgress->fillAmount = GameData::playerState == PlayerState::SPECIAL ? 1
                                              : GameData::playerState == PlayerState::BIG   ? 0.5f
                                                                                            : 0;
}

void PanelBoostItem::OnClickStart() {
    // After a revive the level is already under way, so time is set running again and the player
    // reset, instead of going through StartGame, which would put the timer back to 300.
    if (isBoostRevive) {
        MaxAdController::Instance()->HideBanner();
        gameObject().SetActive(false);
        engine::Time::timeScale = 1;
        if (CharacterController* player = Player()) player->Reset();
        return;
    }
    gameObject().SetActive(false);
    if (GamePlayController* play = GamePlayController::Instance()) play->StartGame();
}

void PanelBoostItemRevive::OnClickStart() {
    gameObject().SetActive(false);
    engine::Time::timeScale = 1;
}

}  // namespace game
