#include <gtest/gtest.h>

#include <string>

#include "LevelTestScene.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/TilesetManager.h"

namespace level_test {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr float kEps = 1e-4f;

// A map of `width` × `height` empty cells with the player start at cell (column, row).
std::string EmptyMap(int width, int height, int startColumn = -1, int startRow = 0) {
    std::string item, map;
    for (int i = 0; i < width * height; ++i) {
        const bool start = i == startColumn + startRow * width;
        item += std::string(i ? "," : "") + (start ? "45" : "0");
        map += std::string(i ? "," : "") + "0";
    }
    return "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) +
           ",\"layers\":[{\"name\":\"Map\",\"data\":[" + map + "]},{\"name\":\"Item\",\"data\":[" +
           item + "]}]}";
}

class MapLoaderTest : public LevelScene {};

TEST_F(MapLoaderTest, OriginLimitsAndBordersFollowTheMapSize) {
    struct Case {
        int width, height;
        float originY, right;
    };
    const Case cases[] = {{100, 21, 6.5f, 46}, {40, 15, 3.14f, 12.4f}, {5, 4, -3.02f, -7.2f}};
    for (const Case& c : cases) {
        catalogue.AddMap("levelsize", EmptyMap(c.width, c.height));
        Open("size");
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const Vec3 origin = loader()->transform().position();
        EXPECT_NEAR(origin.x, -10, kEps);
        EXPECT_NEAR(origin.y, c.originY, kEps);
        EXPECT_NEAR(origin.y - c.height * 0.56f, -5.26f, kEps);  // the bottom edge
        const auto* limits = parts.cameraBoundaries;
        EXPECT_NEAR(limits->topBoundary, origin.y, kEps);
        EXPECT_NEAR(limits->rightBoundary, c.right, kEps);
        EXPECT_NEAR(limits->bottomBoundary, -5, kEps);
        EXPECT_GE(limits->leftBoundary, -10);
        EXPECT_NEAR(parts.rightBorder->position().x, c.right, kEps);
        EXPECT_TRUE(loader()->isInitBound);
        EXPECT_EQ(engine::Time::timeScale, 0);  // built and shown paused
        EXPECT_EQ(ErrorLines(), 0);
    }
}

TEST_F(MapLoaderTest, CellCentresAndThePlayerStart) {
    catalogue.AddMap("levelstart", EmptyMap(10, 21, 2, 3));
    Open("start");
    const Vec3 origin = loader()->transform().position();
    const Vec3 centre = loader()->CellCenter(2, 3);
    EXPECT_NEAR(centre.x - origin.x, 1.4f, kEps);
    EXPECT_NEAR(centre.y - origin.y, -1.96f, kEps);
    // Id 45 puts the start there; half the body box is added and the player stands at -5.
    const Vec3 at = playerObject->transform().position();
    EXPECT_NEAR(at.x, centre.x + kPlayerW / 2, kEps);
    EXPECT_NEAR(at.y, centre.y + kPlayerH / 2, kEps);
    EXPECT_EQ(at.z, -5);
    EXPECT_FALSE(playerObject->activeSelf());  // still as the scene left it
    // One half-second step of the follow lands the camera on the player, inside the limits.
    const Vec2 expected = parts.cameraFollow->Clamp({at.x, at.y});
    EXPECT_NEAR(parts.camera->transform().position().x, expected.x, kEps);
    EXPECT_NEAR(parts.camera->transform().position().y, expected.y, kEps);

    // Without id 45 the start is the world origin plus half the body box.
    catalogue.AddMap("levelnostart", EmptyMap(10, 21));
    Open("nostart");
    EXPECT_NEAR(playerObject->transform().position().x, kPlayerW / 2, kEps);
    EXPECT_NEAR(playerObject->transform().position().y, kPlayerH / 2, kEps);
    EXPECT_EQ(playerObject->transform().position().z, -5);
}

// levelfeatures.json: 5 × 4 cells, "width" written as a string, a "bg" layer of 9s, two
// "Map" layers (the first all 9s, the second a "3" at column 2, row 3), items (coins without a
// template, box coins, an unknown id 99, the start), three mushrooms and an unknown monster,
// two collider objects, a pipe layer and a layer the loader does not know.
class FeatureMapTest : public LevelScene {
protected:
    void SetUp() override { Open("features"); }
};

TEST_F(FeatureMapTest, OnlyTheLastMapLayerBuildsTilesWithTheTilesetSprite) {
    auto tiles = Children(loader()->tileContainer);
    ASSERT_EQ(tiles.size(), 1u);
    GameObject* tile = tiles[0];
    EXPECT_EQ(tile->name(), "3");
    EXPECT_TRUE(tile->activeSelf());
    // A hidden map (no "_") uses tileset 1; id 3 is its sprite 2.
    const auto& sprites = catalogue.tileMapManager[1].listSprite;
    ASSERT_GT(sprites.size(), 2u);
    EXPECT_EQ(tile->GetComponent<engine::SpriteRenderer>()->sprite, sprites[2]);
    const Vec3 centre = loader()->CellCenter(2, 3);
    EXPECT_NEAR(tile->transform().position().x, centre.x, kEps);
    EXPECT_NEAR(tile->transform().position().y, centre.y, kEps);
    EXPECT_EQ(loader()->tilesetManager, &catalogue.tileMapManager[1]);
    EXPECT_EQ(parts.bg1->texture, catalogue.tileMapManager[1].bg1->texture);
    EXPECT_EQ(parts.bg2->texture, catalogue.tileMapManager[1].bg2->texture);
    EXPECT_EQ(loader()->music, catalogue.tileMapManager[1].music);
    EXPECT_TRUE(catalogue.tileMapManager[0].listSprite.empty())
        << "the overworld tileset is read only when a level needs it";
}

TEST_F(FeatureMapTest, ColliderPointsAreInTheOriginsUnitsWithYUp) {
    std::vector<engine::PolygonCollider2D*> colliders;
    loader()->objectCollider->GetComponents(colliders);
    ASSERT_EQ(colliders.size(), 2u);
    const std::vector<Vec2> expected[] = {
        {{1.12f, -5.6f}, {1.68f, -5.6f}, {1.68f, -6.16f}},
        {{0, -2.24f}, {2.8f, -2.24f}, {2.8f, -1.68f}, {0, -1.68f}},
    };
    for (size_t i = 0; i < 2; ++i) {
        const auto& path = colliders[i]->GetPath(0);
        ASSERT_EQ(path.size(), expected[i].size());
        for (size_t p = 0; p < path.size(); ++p) {
            EXPECT_NEAR(path[p].x, expected[i][p].x, kEps) << i << "/" << p;
            EXPECT_NEAR(path[p].y, expected[i][p].y, kEps) << i << "/" << p;
        }
    }
    // The second polygon is the ground under row 3: a ray from above lands on its top edge.
    engine::Physics2D::SyncTransforms();
    const Vec3 above = loader()->CellCenter(1, 2);
    auto hit = engine::Physics2D::Raycast({above.x, above.y}, {0, -1}, 5,
                                          engine::LayerMask{}.Add(game::GameLayers::Ground));
    ASSERT_TRUE(hit.collider);
    EXPECT_NEAR(hit.point.y, loader()->transform().position().y - 1.68f, 1e-3f);
}

TEST_F(FeatureMapTest, ObjectsAndEnemiesComeFromTheirTemplatesOrLogOncePerId) {
    auto objects = Children(loader()->objectContainer);
    ASSERT_EQ(objects.size(), 2u);  // the two box coins, one written as the string "7"
    for (size_t i = 0; i < objects.size(); ++i) {
        EXPECT_EQ(objects[i]->sourceTemplate(), &box);
        const Vec3 centre = loader()->CellCenter(3 + static_cast<int>(i), 0);
        EXPECT_NEAR(objects[i]->transform().position().x, centre.x, kEps);
        EXPECT_NEAR(objects[i]->transform().position().y, centre.y, kEps);
    }
    // Coins have no template yet: one line for id 26 although two cells hold it; the unknown
    // ids 99 and 88 create nothing and say nothing.
    EXPECT_EQ(log.Count("Item id 26"), 1);
    EXPECT_EQ(log.Count("99"), 0);
    EXPECT_EQ(log.Count("88"), 0);

    auto enemies = Children(loader()->enemyContainer);
    ASSERT_EQ(enemies.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const Vec3 centre = loader()->CellCenter(i, 2);
        const Vec3 at = enemies[i]->transform().position();
        EXPECT_NEAR(at.x, centre.x, kEps);
        // The box's bottom rests on the cell's bottom edge.
        EXPECT_NEAR(at.y - kEnemyH / 2, centre.y - 0.28f, kEps);
        EXPECT_EQ(at.z, i + 1);  // the third enemy sits at depth 3
    }
    // The pipe layer's one pipe is built too, and the map has no error.
    EXPECT_EQ(loader()->listPipe.size(), 1u);
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(FeatureMapTest, StartGameRunsTheWorldAndWakesTheActivationArea) {
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_FALSE(parts.mapActiveMonster->activeSelf());
    loader()->player = nullptr;  // a bare stand-in player is not meant to wake
    loader()->StartGame();
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_TRUE(parts.mapActiveMonster->activeSelf());
    EXPECT_EQ(loader()->GetMapName(), "levelfeatures");
}

TEST(MapAssetManagerTest, TilesetChoiceAndCatalogueNames) {
    struct Case {
        const char* map;
        int tileset;
    };
    const Case cases[] = {{"level1_1", 0}, {"level2_3", 0},    {"level1_2", 1}, {"level3_4", 1},
                          {"level8_4", 1}, {"level1bonus", 1}, {"level12", 1},  {"levelx_", 1}};
    for (const Case& c : cases)
        EXPECT_EQ(game::MapAssetManager::TilesetIndex(c.map), c.tileset) << c.map;

    // Only map files join the catalogue, under their name without ".json".
    game::MapAssetManager catalogue;
    catalogue.ScanFolder(MQ_TEST_FIXTURES);
    EXPECT_NE(catalogue.LoadMap("levelfeatures"), nullptr);
    EXPECT_EQ(catalogue.LoadMap("levelfeatures.json"), nullptr);
    EXPECT_EQ(catalogue.LoadMap("../fixtures/levelfeatures"), nullptr);
    for (const auto& map : catalogue.textMaps)
        EXPECT_EQ(map.name().find(".json"), std::string::npos);
}

}  // namespace
}  // namespace level_test
