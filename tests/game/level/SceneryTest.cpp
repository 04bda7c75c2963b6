#include <gtest/gtest.h>

#include "engine/app/Platform.h"
#include "game/level/TileTemplate.h"
#include "game/level/TilesetManager.h"

namespace {

// Scenery (bushes, clouds, hills, trees) draws behind enemies and the player whatever their
// depth; ground, blocks and pipes stay in the level's own order, where depth decides.
TEST(SceneryTest, BothTilesetsMarkSceneryAndOnlyScenery) {
    for (const char* tileset : {"tilesets/overworld.json", "tilesets/underground.json"}) {
        game::TilesetManager manager;
        ASSERT_TRUE(manager.Load(engine::Platform::Asset(tileset))) << tileset;
        EXPECT_TRUE(manager.IsScenery(48)) << tileset << ": bush_mid";
        EXPECT_TRUE(manager.IsScenery(52)) << tileset << ": cloud_mid";
        EXPECT_TRUE(manager.IsScenery(59)) << tileset << ": hill_fill";
        EXPECT_FALSE(manager.IsScenery(2)) << tileset << ": ground_top";
        EXPECT_FALSE(manager.IsScenery(17)) << tileset << ": pipe_top_left";
        EXPECT_FALSE(manager.IsScenery(12)) << tileset << ": block";
        EXPECT_FALSE(manager.IsScenery(0));
        EXPECT_FALSE(manager.IsScenery(1000));
    }
    EXPECT_LT(game::kScenerySortingOrder, game::kLevelSortingOrder);
    EXPECT_GT(game::kScenerySortingOrder, game::kBackgroundSortingOrder);
}

}  // namespace
