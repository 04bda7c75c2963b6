#pragma once

namespace engine {
class World;
}

namespace game {

// The main menu as far as the game has one yet: the title over the overworld, the coins and
// lives owned, and Play, which opens the saved level through the loading screen.
void BuildMainMenuScene(engine::World& world);

}  // namespace game
