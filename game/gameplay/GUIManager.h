#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Singleton.h"

namespace engine {
class Button;
class Template;
class CanvasGroup;
class GameObject;
class Image;
class Transform;
struct Sprite;
}  // namespace engine

namespace game {

class PanelBoostItem;
class PanelPause;
class PanelShopController;
class PanelStartWorld;
class PanelVideoGift;

// The in-game interface: the panels, the pause button, the fire button (shown only while the
// player can shoot) and the time-out sequence. Opens panels on behalf of the rest of the game.
class GUIManager : public engine::Singleton<GUIManager> {
public:
    static constexpr float kFireAlphaReady = 1;
    static constexpr float kFireAlphaWaiting = 0.2f;
    static constexpr float kTimeOutNotice = 1;  // real seconds the time-out notice shows

    PanelPause* panelPause = nullptr;
    PanelStartWorld* panelStartWorld = nullptr;
    // The level-end panels (BuildGamePanels). A scene without them only records and logs the
    // continue and game-over offers (continueRequests, gameOverRequests).
    engine::GameObject* panelContinue = nullptr;
    engine::GameObject* panelGameOver = nullptr;
    engine::GameObject* panelCompleteWorld = nullptr;  // the level-complete panel
    engine::GameObject* panelFreeCoin = nullptr;       // the bonus wheel after a level
    engine::GameObject* panelEndWorld = nullptr;       // the world-end screen after the key
    engine::GameObject* panelRate = nullptr;           // the rating offer
    engine::GameObject* panelTimeOut = nullptr;        // the notice that time has run out
    engine::GameObject* panelController = nullptr;     // the on-screen movement controls
    PanelBoostItem* panelBoostItem = nullptr;          // the boost items, start and revive
    PanelVideoGift* panelVideoGift = nullptr;          // the reward of a gift box
    // Builds the daily-login panel on the interface; the scene sets it, and the panel is made
    // on its first showing only (most scenes never show it).
    std::function<engine::GameObject*(engine::Transform& canvas)> panelDailyLoginTemplate;
    engine::GameObject* panelDailyLogin = nullptr;
    engine::Button* buttonPipe = nullptr;
    engine::Button* buttonFire = nullptr;
    engine::CanvasGroup* canvasButtonFire = nullptr;
    engine::Image* iconBullet = nullptr;
    std::vector<std::shared_ptr<engine::Sprite>> spriteBullet;  // one per bullet type
    engine::Button* buttonPause = nullptr;
    engine::Button* buttonShop = nullptr;
    PanelShopController* panelShop = nullptr;  // the shop the shop button opens
    // The shop the start panel offers, made from the template on first use and kept.
    const engine::Template* panelShopStartTemplate = nullptr;
    PanelShopController* panelShopStart = nullptr;

    int continueRequests = 0;  // continue offers asked for in this scene
    int gameOverRequests = 0;  // game-over panels asked for in this scene

    // The fire button shows the bullet in use (the first one for a stored type the game lacks).
    void SetIconBullet();
    // Freezes the world and opens the pause panel; ignored once the time has run out.
    void OnClickPause();
    // The pause itself (world frozen, pause panel); `offerAd` adds the pause button's
    // interstitial or banner.
    void Pause(bool offerAd);
    // Freezes the world and opens the shop; ignored once the time has run out.
    void OnClickShop();
    // The start panel's shop, over the start panel; closing it leaves the world frozen.
    void ShowPanelShopStart();
    // Time has run out: freeze, show the notice for a second of real time, then offer to
    // continue or take a life.
    void TimeOut();
    engine::Routine IETimeOut();
    void ShowPanelContinue();
    void ShowPanelGameOver();
    void ShowPanelRate();
    // Opens the boost items, for the level start or (isRevive) after a revive.
    void ShowPanelBoost(bool isRevive);
    void ShowPanelDailyLogin();
    // Freezes the world and opens the gift box's reward (after its video).
    void ShowPanelVideoGift();
    // One of the panels that follow a won level is open (world end, bonus, level clear, rate).
    bool IsLevelEndShown() const;
    // The movement controls take fingers: shown, the world running and no panel over them.
    bool AreControlsLive() const;

protected:
    void Awake() override;
    void Update() override;
    // Going to the background pauses a level in play as the pause button does (without its
    // interstitial: no one is there to see it), and keeps the coins picked up so far.
    void OnApplicationPause(bool paused) override;

private:
    void UpdateFireButton();
    void ReadPauseKey();
    void KeepBannerOffControls();
    bool IsPanelShown() const;
};

}  // namespace game
