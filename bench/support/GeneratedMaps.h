#pragma once

#include <string>

namespace bench {

// Map texts made for benchmarks from the packaged maps, in the same Tiled format.

// `map` (a packaged map's name, "level1_1") repeated `times` over in length: each copy's tiles,
// items, enemies and colliders shifted right by the map's width; only the first copy keeps the
// player's start.
std::string RepeatedMap(const std::string& map, int times);

// A flat meadow `columns` wide: ground all along with walls at both ends, the player's start
// behind a wall of its own near the left end, and `enemies` mushrooms spread evenly over the
// rest, standing on the ground.
std::string FlatMapWithEnemies(int columns, int enemies);

}  // namespace bench
