#pragma once

#include <simdjson.h>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// What a map file says, read and checked before anything of the level is built. Vectors keep
// their capacity from one map to the next.
struct MapData {
    // The tile layers the loader knows, by role.
    enum TileLayer { Bg = 0, Map = 1, Item = 2, Monster = 3, TileLayerCount = 4 };

    // A "Collider" or "Chui ong" layer, in file order.
    struct ObjectLayer {
        bool isCollider = true;
        size_t firstPolygon = 0, polygonCount = 0;  // a "Collider" layer's polygons
        // A "Chui ong" layer's "objects"; valid until the reader reads another map.
        simdjson::dom::array pipes;
        bool hasPipes = false;  // the layer has an "objects" array
    };

    int width = 0, height = 0;  // cells
    std::vector<ObjectLayer> objectLayers;
    // Collider polygons in the map origin's local space (units, y up): polygon i is
    // colliderPoints[polygonEnds[i - 1] .. polygonEnds[i]).
    std::vector<engine::Vec2> colliderPoints;
    std::vector<size_t> polygonEnds;
    // width × height ids per known tile layer (the last layer of each name), row by row from
    // the top; empty for a layer the map does not have.
    std::array<std::vector<int>, TileLayerCount> cells;
    std::array<bool, TileLayerCount> hasLayer{};

    void Clear();
    size_t polygonCount() const { return polygonEnds.size(); }
    size_t PolygonBegin(size_t i) const { return i == 0 ? 0 : polygonEnds[i - 1]; }
};

}  // namespace game
