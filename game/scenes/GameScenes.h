#pragma once

namespace engine {
class World;
}

namespace game {

// Registers the four scenes ("FirstLoadScene", "MainMenu", "MainGame", "Loading") with the
// world's scene manager, and the game's sections of the headless state dump.
void RegisterGameScenes(engine::World& world);

// The level scene: camera and backgrounds, the map loader, the player, the gameplay controller
// and the in-game interface, wired to each other.
void BuildMainGameScene(engine::World& world);

}  // namespace game
