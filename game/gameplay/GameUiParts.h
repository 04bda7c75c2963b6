#pragma once

#include "game/player/OnScreenControls.h"

namespace engine {
class GameObject;
class Text;
class World;
}  // namespace engine

namespace game {

class GamePlayController;
class GUIManager;
class InputController;
class PanelPause;
class PanelStartWorld;

// The in-game interface as BuildGameUi made it.
struct GameUiParts {
    engine::GameObject* canvas = nullptr;  // carries the GUIManager
    GUIManager* guiManager = nullptr;
    PanelPause* panelPause = nullptr;            // hidden
    PanelStartWorld* panelStartWorld = nullptr;  // hidden; the controller shows it on frame one
    engine::GameObject* panelTimeOut = nullptr;  // hidden
    OnScreenControls controls;
};

// The gameplay controller of the game scene. Its player and map loader are the scene's to set.
GamePlayController* BuildGamePlayController(engine::World& world);

// The in-game canvas in the active scene of `world`: the HUD (level, coins, lives, time, pause),
// the on-screen controls bound to `input`, the fire button's bullet icon, and the time-out, pause
// and start panels, drawn in that order. Hands the HUD texts and the interface to `play`.
GameUiParts BuildGameUi(engine::World& world, GamePlayController* play, InputController* input);

}  // namespace game
