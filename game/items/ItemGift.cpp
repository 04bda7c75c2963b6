/*
 * Wakes a dormant box on its first trigger contact, and turns a tap into a rewarded video whose
 * completion hides the box and opens the gift panel. Enter and stay contacts both lead to Active,
 * with isActive keeping them from waking the body twice. A tap has to pass CanOpen before the
 * video is requested.
 */
#include "game/items/ItemGift.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "game/core/Context.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

void ItemGift::OnTriggerEnter2D(engine::Collider2D&) {
    if (!isActive) Active();
}

void ItemGift::OnTriggerStay2D(engine::Collider2D&) {
    if (!isActive) Active();
}

void ItemGift::Active() {
    isActive = true;
    if (!baseObjectController) return;
    baseObjectController->isUsingPhysics = true;
    baseObjectController->SetEnabled(true);
}

bool ItemGift::CanOpen() {
    GamePlayController* play = GamePlayController::Instance();
    // A frozen world (the start panel, a death's offer) is as good as paused.
    if (!play || play->isPause || play->isEndGame || play->isLevelWon ||
        engine::Time::timeScale == 0)
        return false;
    CharacterController* player = play->characterController;
    return player && !player->isDie && !player->isAutoMove;
}

void ItemGift::OnMouseDown() {
    if (!CanOpen()) return;
    // The callback runs after this method may have returned and the box may be gone by then, so it
    // holds a handle and tests it.
    engine::Handle<ItemGift> gift(this);
    Context::ShowVideoAds(
        "free_gift_ingame",
        [gift] {
            if (gift) gift->OnVideoCompleted();
        },
        nullptr);
}

void ItemGift::OnVideoCompleted() {
    gameObject().SetActive(false);
    if (GUIManager* gui = GUIManager::Instance()) gui->ShowPanelVideoGift();
}

}  // namespace game
