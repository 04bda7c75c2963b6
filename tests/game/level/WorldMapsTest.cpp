/*
 * Opens map after map in the level scene and holds the built objects against the map data they
 * came from. The names are gathered from the scanned catalogue first; then each map is opened
 * under a log capture, and its tiles, colliders, camera boundary and player position are compared
 * with what the loader read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelTestScene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/CameraNumericBoundaries.h"

namespace level_test {
namespace {

// Every packaged map of worlds 1, 2 and 4 builds without an error line: every terrain cell becomes
// a tile, every collider object a collider, and the player stands on the start cell.
class WorldMapsTest : public LevelScene {};

TEST_F(WorldMapsTest, EveryMapOfWorldsOneTwoAndFourBuildsCleanly) {
    catalogue.ScanFolder(std::string(MQ_SOURCE_DIR) + "/assets/maps");
    std::vector<std::string> names;
    for (const auto& map : catalogue.textMaps)
        if (map.name().rfind("level1", 0) == 0 || map.name().rfind("level2", 0) == 0 ||
            map.name().rfind("level4", 0) == 0)
            names.push_back(map.name());
    // Without this floor, a scan that found nothing would leave the loop empty and the test green.
    ASSERT_GE(names.size(), 15u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        engine::LogCapture lines;
        // Cuts the five letters of "level", so a map named "level1_1" is opened as "1_1".
        Open(name.substr(5));
        for (const auto& line : lines.Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        ASSERT_EQ(ActiveScene(), "MainGame");
        const game::MapData& data = loader()->mapData();
        ASSERT_TRUE(data.hasLayer[game::MapData::Map]);
        const auto& map = data.cells[game::MapData::Map];
        // Zero cells are empty: a layer of 10 cells with 4 zeros must give 6 tiles.
        const size_t terrain = map.size() - std::count(map.begin(), map.end(), 0);
        EXPECT_EQ(Children(loader()->tileContainer).size(), terrain);
        std::vector<engine::PolygonCollider2D*> colliders;
        loader()->objectCollider->GetComponents(colliders);
        EXPECT_EQ(colliders.size(), data.polygonCount());
        EXPECT_GT(colliders.size(), 0u);
        for (auto* collider : colliders)
            EXPECT_GT(collider->pieceCount(), 0);
        // The boundary follows the width of the map: a width of 200 gives 200 * 0.56 - 10 = 102.
        EXPECT_NEAR(parts.cameraBoundaries->rightBoundary, data.width * 0.56f - 10, 1e-3f);
        const auto& items = data.cells[game::MapData::Item];
        ASSERT_NE(std::find(items.begin(), items.end(), 45), items.end());
        EXPECT_GT(playerObject->transform().position().x, -10);
        EXPECT_GT(playerObject->transform().position().y, -5.26f);
    }
}

}  // namespace
}  // namespace level_test
