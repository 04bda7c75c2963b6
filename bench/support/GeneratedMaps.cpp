/*
 * Builds Tiled map texts by loading a packaged map as JSON, rewriting its layers and dumping it
 * again, so whatever a function leaves alone keeps the packaged map's values. Tile layers are flat
 * arrays in row order, indexed by row times width plus column, while object layers hold pixel
 * positions, so a change to the map's shape has to be made in both units.
 */
#include "bench/support/GeneratedMaps.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/level/MapAssetManager.h"
#include "game/level/TextAsset.h"

namespace bench {
namespace {

// Pixels along one side of a map cell: it turns cell counts into object coordinates, so it has to
// match the tile size of the packaged maps.
constexpr int kCellPixels = 56;
constexpr int kPlayerStartId = 45;
constexpr int kMushroomId = 19;
constexpr int kGroundTop = 2, kGroundFill = 6, kWallTile = 59;

// Throws when the name is unknown or the text is not valid JSON, so a caller never edits an empty
// map.
nlohmann::json PackagedMap(const std::string& map) {
    const game::TextAsset* text = game::MapAssetManager::Shared().LoadMap(map);
    if (!text) throw std::runtime_error("no packaged map " + map);
    return nlohmann::json::parse(text->text());
}

// Position and size come in cells and go out in pixels. The shape is carried by the polygon, whose
// points are relative to x and y, which is why width and height stay 0. Column 8, one column wide
// and ten rows high, gives x 448 and corners reaching 56 by 560.
nlohmann::json Rectangle(int id, int column, int row, int columns, int rows) {
    const int w = columns * kCellPixels, h = rows * kCellPixels;
    return {
        {"id", id},
        {"name", ""},
        {"type", ""},
        {"rotation", 0},
        {"visible", true},
        {"width", 0},
        {"height", 0},
        {"x", column * kCellPixels},
        {"y", row * kCellPixels},
        {"polygon",
         {{{"x", 0}, {"y", 0}}, {{"x", w}, {"y", 0}}, {{"x", w}, {"y", h}}, {{"x", 0}, {"y", h}}}}};
}

}  // namespace

std::string RepeatedMap(const std::string& map, int times) {
    nlohmann::json m = PackagedMap(map);
    const int width = m["width"], height = m["height"];
    int nextId = m["nextobjectid"];
    for (auto& layer : m["layers"]) {
        if (layer["type"] == "tilelayer") {
            // A reference into the layer, read for each copy, so the layer's data may be replaced
            // only after the loops.
            const auto& data = layer["data"];
            nlohmann::json out = nlohmann::json::array();
            for (int row = 0; row < height; ++row)
                for (int copy = 0; copy < times; ++copy)
                    for (int column = 0; column < width; ++column) {
                        // A row is written out for every copy before the next row starts, as the
                        // widened layer is still in row order. With width 3 and two copies, row 0
                        // takes source columns 0, 1, 2, 0, 1, 2.
                        int id = data[static_cast<size_t>(row * width + column)];
                        if (copy > 0 && layer["name"] == "Item" && id == kPlayerStartId) id = 0;
                        out.push_back(id);
                    }
            layer["data"] = std::move(out);
            layer["width"] = width * times;
        } else if (layer.contains("objects")) {
            nlohmann::json objects = nlohmann::json::array();
            for (int copy = 0; copy < times; ++copy)
                for (nlohmann::json object : layer["objects"]) {
                    // The loop variable is a copy, so each shift starts from the packaged
                    // position: copy 2 of a map 100 cells wide moves by 2 * 100 * 56 = 11200
                    // pixels.
                    object["x"] = object["x"].get<double>() + copy * width * kCellPixels;
                    // The first copy keeps its ids and later ones draw fresh ones from the map's
                    // own counter, so no two objects share an id.
                    if (copy > 0) object["id"] = nextId++;
                    objects.push_back(std::move(object));
                }
            layer["objects"] = std::move(objects);
        }
    }
    m["width"] = width * times;
    m["nextobjectid"] = nextId;
    return m.dump();
}

// Enemies need columns to be at least 12, so that there is a free cell between the first enemy's
// column and the right wall.
std::string FlatMapWithEnemies(int columns, int enemies) {
    nlohmann::json m = PackagedMap("level1_1");
    const int height = m["height"];
    // The ground fills the bottom two rows, and everything that stands is placed in the row just
    // above it.
    const int groundRow = height - 2, standRow = groundRow - 1;
    constexpr int kPlayerColumn = 3, kPenWall = 8, kFirstEnemy = kPenWall + 2;
    auto cell = [&](int column, int row) { return static_cast<size_t>(row * columns + column); };
    for (auto& layer : m["layers"]) {
        if (layer["type"] == "tilelayer") {
            std::vector<int> data(static_cast<size_t>(columns * height), 0);
            const std::string name = layer["name"];
            if (name == "Map") {
                for (int column = 0; column < columns; ++column) {
                    data[cell(column, groundRow)] = kGroundTop;
                    data[cell(column, groundRow + 1)] = kGroundFill;
                }
                for (int row = 0; row < groundRow; ++row)
                    for (int column : {0, kPenWall, columns - 1})
                        data[cell(column, row)] = kWallTile;
            } else if (name == "Item") {
                data[cell(kPlayerColumn, standRow)] = kPlayerStartId;
            } else if (name == "Monster" && enemies > 0) {
                // Cells from the first enemy up to, but not including, the right wall. For 1011
                // columns and 500 enemies the span is 1000, so enemies stand at columns 10, 12 and
                // so on to 1008, with the wall at 1010. More enemies than cells would make some
                // share a cell and count once.
                const int span = columns - 1 - kFirstEnemy;
                for (int i = 0; i < enemies; ++i)
                    data[cell(kFirstEnemy + i * span / enemies, standRow)] = kMushroomId;
            }
            layer["data"] = data;
            layer["width"] = columns;
        } else if (layer.contains("objects")) {
            nlohmann::json objects = nlohmann::json::array();
            if (layer["name"] == "Collider") {
                // These repeat in pixels the ground and the three walls drawn as tiles above;
                // moving either means moving both.
                objects.push_back(Rectangle(1, 0, groundRow, columns, 2));
                objects.push_back(Rectangle(2, 0, 0, 1, groundRow));
                objects.push_back(Rectangle(3, kPenWall, 0, 1, groundRow));
                objects.push_back(Rectangle(4, columns - 1, 0, 1, groundRow));
            }
            // Object layers with another name end up empty, so nothing placed for the packaged
            // level is left in the meadow.
            layer["objects"] = std::move(objects);
        }
    }
    m["width"] = columns;
    // Ids 1 to 4 are taken by the rectangles above.
    m["nextobjectid"] = 5;
    return m.dump();
}

}  // namespace bench
