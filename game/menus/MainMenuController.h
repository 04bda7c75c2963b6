#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
}  // namespace engine

namespace game {

// The main menu: play, the sound toggle, the store page, free coins for a video with a
// cool-down, the shop and daily-login panels, and the banner. Opens the daily rewards by itself
// when one is waiting for a player who has played. Back (Escape, the phone's back key) closes
// the top popup or panel, and otherwise asks before quitting.
class MainMenuController : public engine::Behaviour {
public:
    static constexpr float kFreeCoinCooldown = 90;  // seconds of game time
    static constexpr int kFreeCoinMin = 50, kFreeCoinMaxExclusive = 150;

    engine::Button* buttonPlay = nullptr;
    engine::Button* buttonSound = nullptr;
    engine::Button* buttonRate = nullptr;
    engine::Image* imageSound = nullptr;
    engine::Button* buttonShop = nullptr;
    engine::Button* buttonFreeCoin = nullptr;
    engine::Button* buttonCheat = nullptr;  // hidden at start; a cheats build shows it again
    engine::Button* buttonDailyLogin = nullptr;
    engine::Text* textFreeCoin = nullptr;
    std::shared_ptr<engine::Sprite> spriteSoundOn;
    std::shared_ptr<engine::Sprite> spriteSoundOff;
    engine::GameObject* panelShop = nullptr;
    engine::GameObject* panelCheat = nullptr;
    engine::GameObject* panelDailyLogin = nullptr;
    engine::Text* textCoin = nullptr;  // the coins owned, kept current after free coins
    bool isSoundOn = true;
    float timeOut = 0;  // remaining cool-down last computed, seconds
    int minute = 0;
    int second = 0;

    void OnClickPlay();
    void OnClickSound();
    void OnClickRate();
    void OnClickFreeCoin();
    void OnClickShop();
    void OnClickDailyLogin();
    void OnClickCheat();
    void OnVideoCompleted();
    void OnVideoFailed();
    void RefreshSound();
    // What Back does here: the top popup, else the top open panel, else the quit question.
    void OnBack();

    // The cool-down text for `secondsLeft` (> 0): "01:30", "00:05".
    static std::string CountdownText(float secondsLeft);

    // The "menu" section of the headless dump: each button shown and interactable, the
    // free-coin text, the sound setting and the open panels.
    static nlohmann::json Dump();
    static void AddDumpSection();

protected:
    void Awake() override;
    void Update() override;

private:
    void UpdateFreeCoin();
    void AskToQuit();
};

}  // namespace game
