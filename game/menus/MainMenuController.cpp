/*
 * Runs the main menu by wiring its buttons once in Awake and polling the rest in Update. The coin
 * count and the free-coin cool-down are read from GameData and Context each frame, so changes made
 * elsewhere show up without a notification. The cool-down's end lives in Context rather than in
 * this object, and a finished video sets it. Dump reads the same widgets to report what the menu
 * shows.
 */
#include "game/menus/MainMenuController.h"

#include <cmath>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SettingsKeys.h"
#include "game/core/SoundController.h"
#include "game/core/StateDump.h"
#include "game/gameplay/PanelPause.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/services/LoadingSceneManager.h"
#include "game/services/MaxAdController.h"

namespace game {

namespace {

bool HasPlayed() {
    // A missing key reads as 0, so a new player counts as not having played.
    return engine::Settings::GetInt(SettingsKey::hasPlayGame, 0) == 1;
}

bool Open(const engine::GameObject* panel) {
    return panel && panel->activeSelf();
}

}  // namespace

void MainMenuController::Awake() {
    // Game time may have been stopped or slowed by the scene before, and the cool-down here counts
    // in it.
    engine::Time::timeScale = 1;
    if (buttonPlay) buttonPlay->onClick.Add([this] { OnClickPlay(); });
    if (buttonSound) buttonSound->onClick.Add([this] { OnClickSound(); });
    if (buttonRate) buttonRate->onClick.Add([this] { OnClickRate(); });
    if (buttonFreeCoin) buttonFreeCoin->onClick.Add([this] { OnClickFreeCoin(); });
    if (buttonShop) buttonShop->onClick.Add([this] { OnClickShop(); });
    if (buttonDailyLogin) buttonDailyLogin->onClick.Add([this] { OnClickDailyLogin(); });
    // Loaded before RefreshSound, which picks the icon from this field.
    isSoundOn = DataManager::IsSoundOn();
    RefreshSound();
    SoundController* sound = SoundController::Instance();
    sound->PlayMusic(sound->musicMenu);
    MaxAdController::Instance()->ShowBanner();
    if (buttonCheat) buttonCheat->gameObject().SetActive(false);
    Context::GetLastTimeClaimed();
    const bool played = HasPlayed();
    // A player who has not played yet gets neither the button nor the panel that opens by itself,
    // even when a reward is waiting.
    if (buttonDailyLogin) buttonDailyLogin->gameObject().SetActive(played);
    if (Context::hasDailyReward && played) OnClickDailyLogin();
    // Sets the free-coin button and its text at once, rather than leaving the scene's initial
    // values until the first Update.
    UpdateFreeCoin();
}

void MainMenuController::Update() {
    UpdateFreeCoin();
    if (textCoin) textCoin->text = "x" + std::to_string(GameData::coin);
    if (engine::Input::GetKeyDown(engine::Key::Escape) ||
        engine::Input::GetKeyDown(engine::Key::Back))
        OnBack();
}

std::string MainMenuController::CountdownText(float secondsLeft) {
    // Rounding up keeps the text from reaching "00:00" while time is left: 89.2 seconds gives
    // "01:30" and 0.3 gives "00:01". The leading zero is fixed, so the minutes must stay below
    // ten, as they do with a 90 second cool-down.
    const int whole = static_cast<int>(std::ceil(secondsLeft));
    const int m = whole / 60, s = whole % 60;
    return "0" + std::to_string(m) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void MainMenuController::UpdateFreeCoin() {
    // Once the cool-down is over, the method returns early and `timeOut`, `minute` and `second`
    // keep their last values.
    if (engine::Time::time >= Context::nextTimeFreeCoin) {
        if (buttonFreeCoin) buttonFreeCoin->interactable = true;
        if (textFreeCoin) textFreeCoin->text = "Free";
        return;
    }
    // With the end at 190 and the time at 100, this gives 90, hence minute 1 and second 30.
    timeOut = Context::nextTimeFreeCoin - engine::Time::time;
    const int whole = static_cast<int>(std::ceil(timeOut));
    minute = whole / 60;
    second = whole % 60;
    if (textFreeCoin) textFreeCoin->text = CountdownText(timeOut);
    if (buttonFreeCoin) buttonFreeCoin->interactable = false;
}

void MainMenuController::OnClickPlay() {
    LoadingSceneManager::LoadScene("MainGame");
}

void MainMenuController::OnClickSound() {
    isSoundOn = !isSoundOn;
    // UpdateSound is given no value, so the new setting is stored before it is called.
    DataManager::SetIsSoundOn(isSoundOn);
    SoundController::Instance()->UpdateSound();
    RefreshSound();
}

void MainMenuController::RefreshSound() {
    if (imageSound) imageSound->sprite = isSoundOn ? spriteSoundOn : spriteSoundOff;
}

void MainMenuController::OnClickRate() {
    engine::Platform::OpenURL(PanelPause::StoreUrl());
}

void MainMenuController::OnClickFreeCoin() {
    // Repeats the test behind the button's state, so a call from elsewhere cannot start a video
    // during the cool-down.
    if (engine::Time::time < Context::nextTimeFreeCoin) return;
    Context::ShowVideoAds(
        "free_coin_menu", [this] { OnVideoCompleted(); }, [this] { OnVideoFailed(); });
}

void MainMenuController::OnVideoCompleted() {
    // The wait starts when the video has finished, not when the button was tapped.
    Context::nextTimeFreeCoin = engine::Time::time + kFreeCoinCooldown;
    // The upper bound is excluded, so the player gets 50 to 149 coins.
    const int amount = engine::Random::Range(kFreeCoinMin, kFreeCoinMaxExclusive);
    GameData::coin += amount;
    // Saved before the popup opens. Its "Claim" button has no action attached, so the coins are
    // kept however the box is closed.
    GameData::SaveCoin();
    ConfirmPopup::Init()->ShowPopup(
        "Congratulation", "You got " + std::to_string(amount) + " coins", {}, {}, "Claim");
    MaxAdController::Instance()->ShowBanner();
}

void MainMenuController::OnVideoFailed() {
    // The banner comes back after a failed video just as after a completed one.
    MaxAdController::Instance()->ShowBanner();
}

void MainMenuController::OnClickShop() {
    if (panelShop) panelShop->SetActive(true);
}

void MainMenuController::OnClickDailyLogin() {
    if (panelDailyLogin) panelDailyLogin->SetActive(true);
}

void MainMenuController::OnClickCheat() {
    if (panelCheat) panelCheat->SetActive(true);
}

void MainMenuController::OnBack() {
    // The confirm box is hidden for reuse instead of destroyed, so a current popup counts only
    // while it is active. Each press closes one thing: with a popup over the shop, the first press
    // closes the popup and the next one the shop.
    if (BasePopup* popup = BasePopup::CurrentPopup();
        popup && popup->gameObject().activeInHierarchy()) {
        popup->OnClickClose();
        return;
    }
    // The panel opened last lies on top: the cheat panel over the daily panel over the shop.
    for (engine::GameObject* panel : {panelCheat, panelDailyLogin, panelShop})
        if (Open(panel)) {
            panel->SetActive(false);
            return;
        }
    AskToQuit();
}

void MainMenuController::AskToQuit() {
    // The last two flags leave out the close button and show the no button. "Stay" has no action
    // of its own.
    ConfirmPopup::Init()->ShowPopup(
        "Quit", "Leave Mirelo's Quest?",
        [] {
            if (auto* app = engine::Application::Instance()) app->Quit();
        },
        {}, "Quit", "Stay", {}, false, true);
}

nlohmann::json MainMenuController::Dump() {
    auto* menu = engine::World::Current().FindObjectOfType<MainMenuController>(true);
    // Without a menu in the current world the section is null, which differs from a menu with
    // nothing open.
    if (!menu) return nullptr;
    nlohmann::json buttons = nlohmann::json::object();
    auto add = [&](const char* name, engine::Button* b) {
        // A button the scene does not have is left out, whereas a hidden one is listed with
        // "shown" false.
        if (!b) return;
        buttons[name] = {{"shown", b->gameObject().activeInHierarchy()},
                         {"interactable", b->interactable}};
    };
    add("ButtonPlay", menu->buttonPlay);
    add("ButtonSound", menu->buttonSound);
    add("ButtonRate", menu->buttonRate);
    add("ButtonFreeCoin", menu->buttonFreeCoin);
    add("ButtonShop", menu->buttonShop);
    add("ButtonDailyLogin", menu->buttonDailyLogin);
    add("ButtonCheat", menu->buttonCheat);
    nlohmann::json panels = nlohmann::json::array();
    for (engine::GameObject* panel : {menu->panelShop, menu->panelDailyLogin, menu->panelCheat})
        if (Open(panel)) panels.push_back(panel->name());
    // "soundIcon" is taken from the sprite on display and "isSoundOn" from the field, so a dump
    // reveals when the two disagree.
    return {{"buttons", buttons},
            {"textFreeCoin", menu->textFreeCoin ? menu->textFreeCoin->text : ""},
            {"isSoundOn", menu->isSoundOn},
            {"soundIcon",
             menu->imageSound && menu->imageSound->sprite == menu->spriteSoundOn ? "on" : "off"},
            {"panels", panels}};
}

void MainMenuController::AddDumpSection() {
    // The `game::` is needed because this member hides the free function of the same name. Dump
    // looks the menu up at each call, so the registration does not depend on one menu object
    // staying alive.
    game::AddDumpSection("menu", [](nlohmann::json& out) { out = Dump(); });
}

}  // namespace game
