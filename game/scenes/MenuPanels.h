#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class PanelShopMenuController;

// The panels the main menu opens, each built hidden on the menu's canvas. The daily rewards are
// a titled card with a close button until their own panel is built here.
PanelShopMenuController* BuildShopPanel(engine::Transform& canvas);
engine::GameObject* BuildDailyLoginPanel(engine::Transform& canvas);
engine::GameObject* BuildCheatPanel(engine::Transform& canvas);

}  // namespace game
