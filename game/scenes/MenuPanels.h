#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// The panels the main menu opens, each built hidden on the menu's canvas. The shop and the
// daily rewards are a titled card with a close button until their own panels are built here.
engine::GameObject* BuildShopPanel(engine::Transform& canvas);
engine::GameObject* BuildDailyLoginPanel(engine::Transform& canvas);
engine::GameObject* BuildCheatPanel(engine::Transform& canvas);

}  // namespace game
