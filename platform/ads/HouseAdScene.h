#pragma once

#include "engine/core/Transform.h"

namespace platform::ads {

// The picture of the house-ad card: a strip of a level drawn with the game's own sprites (the
// hero, a question box with a coin, bricks, a pipe, a walker and a turtle on a brick floor).
// `sky` is an 840 × 256 rectangle; everything is placed from its bottom-left corner.
void BuildHouseAdScene(engine::Transform& sky);

}  // namespace platform::ads
