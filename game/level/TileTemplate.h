#pragma once

namespace engine {
class Template;
}

namespace game {

// One terrain tile: a sprite renderer, pooled. The map loader names it after its tile id and
// gives it the tileset's sprite.
const engine::Template& TileTemplate();

// The drawing order every level template shares; within it a larger z is drawn first.
constexpr int kLevelSortingOrder = 0;
// Scenery tiles: behind every level object whatever its depth, in front of the backgrounds.
constexpr int kScenerySortingOrder = kLevelSortingOrder - 1;
// Behind everything of the level.
constexpr int kBackgroundSortingOrder = -100;

}  // namespace game
