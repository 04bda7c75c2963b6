#pragma once

namespace engine {
class World;
}

namespace game {

class MainMenuController;

// The main menu over the overworld backdrop: the title, the coins and lives owned, Play (the
// saved level through the loading screen), sound and rating in the top corner, the shop and
// daily rewards on the left, free coins (and in a testers' build the cheats) on the right, and
// the panels those open. Everything stays above the banner strip at the bottom.
MainMenuController* BuildMainMenuScene(engine::World& world);

}  // namespace game
