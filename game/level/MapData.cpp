/*
 * Resets a map record between reads: sizes to zero, lists emptied, layer flags false.
 */
#include "game/level/MapData.h"

namespace game {

void MapData::Clear() {
    width = height = 0;
    objectLayers.clear();
    colliderPoints.clear();
    polygonEnds.clear();
    for (auto& layer : cells)
        layer.clear();
    hasLayer.fill(false);
}

}  // namespace game
