#pragma once

#include <memory>
#include <string>

#include "engine/core/Template.h"

namespace engine {
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace game {

// Drawing order shared by every level template: the level is one sorting order, and depth (z)
// decides within it (enemies at 1, 2, 3 … behind the player at −5; items 0.1 behind their block).
constexpr int kLevelSortingOrder = 0;
constexpr int kBackgroundSortingOrder = -100;

// The game's sprite atlases by name ("items", "enemies", "effects", "player"), loaded once.
std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& name);
std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& atlas, const std::string& frame);

// A floor three cells wide that rides up and down once the activation area reaches it; bodies
// standing on it ride along.
const engine::Template& VerticalPlatformTemplate();

}  // namespace game
