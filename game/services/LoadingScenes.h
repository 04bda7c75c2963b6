#pragma once

namespace engine {
class World;
}

namespace game {

class FirstLoadScene;
class LoadingSceneManager;

// The "Loading" scene: a title, "Loading..." and the bar, driven by LoadingSceneManager.
LoadingSceneManager* BuildLoadingScene(engine::World& world);

// The "FirstLoadScene" start-up scene: the same screen driven by FirstLoadScene, with the
// StartGameController that brings up the services.
FirstLoadScene* BuildFirstLoadScene(engine::World& world);

}  // namespace game
