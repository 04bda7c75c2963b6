/*
 * Shows one week of daily gifts and hands out the one that is due. Each opening of the panel sets
 * up the cells again from the day index and reward flag in Context. A tap goes from the cell to
 * ClaimDailyGift, which records the claim and grants the reward; the cell then marks itself as
 * claimed. Day indices count on from 0 across weeks, and the reward tables are read by that index.
 */
#include "game/menus/PanelDailyLoginController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SoundController.h"
#include "game/gameplay/UiKit.h"
#include "game/services/FBAnalytics.h"

namespace game {

namespace {

using Kind = PanelDailyLoginController::Reward::Kind;

// The first week gives the shop's bullet types 3 and 4 and skins 3 and 4; the later weeks give
// stock for the boost panel instead.
constexpr PanelDailyLoginController::Reward kFirstWeek[] = {
    {Kind::Coin, 100}, {Kind::Weapon, 3}, {Kind::Skin, 3},  {Kind::Coin, 400},
    {Kind::Weapon, 4}, {Kind::Skin, 4},   {Kind::Coin, 700}};
// Both tables need one entry for each of the kDays days, since RewardFor indexes them without a
// further check.
constexpr PanelDailyLoginController::Reward kLaterWeeks[] = {
    {Kind::Coin, 100},   {Kind::Mushroom, 1}, {Kind::Bullet, 1}, {Kind::Coin, 400},
    {Kind::Mushroom, 2}, {Kind::Bullet, 2},   {Kind::Coin, 700}};

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PanelDailyGift::Awake() {
    if (buttonDailyGift) buttonDailyGift->onClick.Add([this] { OnClickDailyGift(); });
}

void PanelDailyGift::Init(PanelDailyLoginController* owner, int cellIndex, bool hasDailyReward,
                          int g) {
    index = cellIndex;
    controller = owner;
    if (textDay) textDay->text = "Day " + std::to_string(index + 1);
    // OnEnable passes Context::indexDailyGift as `g`. With 9 the panel shows cells 7 to 13: cell 9
    // ("Day 10") is active, while 7 and 8 count as claimed.
    isActive = g % 7 == index % 7;
    // The active day counts as claimed too when no reward is waiting, so reopening the panel after
    // a claim shows it as taken.
    hasClaimed = index % 7 < g % 7 || (isActive && !hasDailyReward);
    if (buttonDailyGift) buttonDailyGift->interactable = isActive;
    Show(objectActive, isActive);
    SetActiveLook(isActive && !hasClaimed);
    Show(objectClaimed, hasClaimed);
    Show(panelItem, g < 7);
    Show(panelCoin, g > 6);
}

void PanelDailyGift::OnClickDailyGift() {
    // The button stays interactable after a claim, so this test is what stops a second grant.
    if (!isActive || hasClaimed || !controller) return;
    controller->ClaimDailyGift(*this);
    hasClaimed = true;
    Show(objectClaimed, true);
    SetActiveLook(false);
}

void PanelDailyGift::SetActiveLook(bool active) {
    if (!imageFrame) return;
    imageFrame->sprite = ui_kit::Sprite(active ? "frame_slot_active" : "frame_slot");
}

void PanelDailyLoginController::Awake() {
    if (buttonClose) buttonClose->onClick.Add([this] { OnClickClose(); });
}

void PanelDailyLoginController::OnEnable() {
    // Whole weeks passed, so day index 9 falls in week 1, whose first cell has index 7.
    const int week = Context::indexDailyGift / kDays;
    for (int i = 0; i < kDays; ++i)
        if (panelDailyGifts[i])
            panelDailyGifts[i]->Init(this, week * kDays + i, Context::hasDailyReward,
                                     Context::indexDailyGift);
}

void PanelDailyLoginController::ClaimDailyGift(PanelDailyGift& cell) {
    SoundController* sound = SoundController::Instance();
    sound->PlaySound(sound->soundCoin);
    indexDailyDift = cell.index;
    engine::Settings::SetInt(SettingsKey::IndexDailyGift, cell.index);
    Context::ClaimDailyReward();
    FBAnalytics::LogClaimDailyLogin(cell.index);
    Grant(RewardFor(cell.index));
}

PanelDailyLoginController::Reward PanelDailyLoginController::RewardFor(int index) {
    if (index < 0) index = 0;
    // From the second week on, the same table repeats: indices 9 and 16 both give entry 2, one
    // bullet.
    return index < kDays ? kFirstWeek[index] : kLaterWeeks[index % kDays];
}

void PanelDailyLoginController::Grant(const Reward& reward) {
    // The meaning of `amount` depends on the kind: for a weapon or skin it says which one to own,
    // and for the others it is a quantity.
    switch (reward.kind) {
        case Kind::Coin:
            GameData::coin += reward.amount;
            GameData::SaveCoin();
            break;
        case Kind::Weapon:
            DataManager::OwnWeapon(reward.amount);
            break;
        case Kind::Skin:
            DataManager::OwnSkin(reward.amount);
            break;
        case Kind::Mushroom:
            // The setter takes the new total, so the current stock is read and added first.
            DataManager::SetNumberMushroom(DataManager::NumberMushroom() + reward.amount);
            break;
        case Kind::Bullet:
            DataManager::SetNumberBullet(DataManager::NumberBullet() + reward.amount);
            break;
    }
}

void PanelDailyLoginController::OnClickClose() {
    gameObject().SetActive(false);
}

}  // namespace game
