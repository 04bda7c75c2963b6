#pragma once

#include "game/scenes/HeadlessDriver.h"

namespace bot {

// Makes the autoplay bot of tools/bot for the driver's --bot runs: RunGame(options,
// AutoplayBotFactory()).
game::AutoplayerFactory AutoplayBotFactory();

}  // namespace bot
