#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GUIManager;
class PanelBoostItem;
class PanelCompleteWorld;
class PanelContinue;
class PanelEndWorld;
class PanelFreeCoinController;
class PanelGameOver;
class PanelRate;
class PanelVideoGift;

// The panels that end a play of a level, as BuildGamePanels made them; all hidden.
struct GamePanelsParts {
    PanelContinue* panelContinue = nullptr;
    PanelGameOver* panelGameOver = nullptr;
    PanelFreeCoinController* panelFreeCoin = nullptr;  // the bonus wheel
    PanelCompleteWorld* panelCompleteWorld = nullptr;
    PanelEndWorld* panelEndWorld = nullptr;
    PanelRate* panelRate = nullptr;
    PanelBoostItem* panelBoostItem = nullptr;
    PanelVideoGift* panelVideoGift = nullptr;  // the gift box's reward
};

// The continue, game-over, bonus-wheel, level-complete, world-end, rating, boost and gift panels on
// the in-game canvas, drawn above what the canvas holds so far, each with a dimmer that keeps taps
// off the screen below. Hands them to `gui` (which may be null in tests).
GamePanelsParts BuildGamePanels(engine::Transform& canvas, GUIManager* gui);

}  // namespace game
