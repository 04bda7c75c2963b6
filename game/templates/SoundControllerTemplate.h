#pragma once

#include "engine/core/Template.h"

namespace game {

// The sound controller with its two sources and every clip of the game. Scenes instantiate it;
// the copy a reloaded scene brings destroys itself, so the first one plays on.
const engine::Template& SoundControllerTemplate();

}  // namespace game
