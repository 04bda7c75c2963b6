#include <gtest/gtest.h>

#include <string>

#include "LevelTestScene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "game/services/LoadingSceneManager.h"

namespace level_test {
namespace {

class MapFailureTest : public LevelScene {};

// Maps that cannot be built: one clear error line naming the map, nothing built, and the game
// leaves for the menu (through the loading scene) with the world running again.
TEST_F(MapFailureTest, UnbuildableMapsReturnToTheMenu) {
    // The level as the game opens it: the saved identifier names a map the catalogue lacks.
    Open("missing");
    EXPECT_EQ(ActiveScene(), "Loading");  // switched at the end of the loader's first frame
    EXPECT_TRUE(log.Contains("Map levelmissing is not among the game's maps"));
    EXPECT_EQ(engine::Time::timeScale, 1);

    struct Case {
        const char* text;  // null: the catalogue has no such map
        const char* why;
    };
    const Case cases[] = {
        {nullptr, "not among the game's maps"},
        {"this is not JSON", "not valid JSON"},
        {"{\"width\": 5, \"height\": 4, \"layers\": [{\"name\": \"Map\", \"data\": [1, 2",
         "not valid JSON"},
        {"[1, 2, 3]", "not a map"},
        {"{\"height\": 4, \"layers\": []}", "lacks \"width\""},
        {"{\"width\": 5, \"layers\": []}", "lacks \"height\""},
        {"{\"width\": 5, \"height\": 4}", "lacks a \"layers\" array"},
        {"{\"width\": 5, \"height\": 4, \"layers\": 7}", "lacks a \"layers\" array"},
        {"{\"width\": \"five\", \"height\": 4, \"layers\": []}", "\"width\" is not a whole number"},
        {"{\"width\": 5.5, \"height\": 4, \"layers\": []}", "\"width\" is not a whole number"},
        {"{\"width\": 0, \"height\": 4, \"layers\": []}", "outside"},
        {"{\"width\": 5, \"height\": -21, \"layers\": []}", "outside"},
        {"{\"width\": 2000000000, \"height\": 2000000000, \"layers\": []}", "outside"},
        {"{\"width\": 5001, \"height\": 21, \"layers\": []}", "outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(missing)");
        if (c.text) catalogue.AddMap("levelbroken", c.text);
        // A good level is up; the broken map is then loaded over it, so what the failed load
        // left behind can be seen before the scene goes.
        Open("features");
        ASSERT_EQ(Children(loader()->tileContainer).size(), 1u);
        engine::LogCapture lines;
        loader()->LoadMap(c.text ? "levelbroken" : "levelmissing");
        ASSERT_EQ(lines.Lines().size(), 1u) << lines.Lines()[0].text;
        EXPECT_EQ(lines.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(lines.Contains(c.text ? "levelbroken" : "levelmissing"));
        EXPECT_TRUE(lines.Contains(c.why)) << lines.Lines()[0].text;
        EXPECT_EQ(Children(loader()->tileContainer).size(), 1u);  // nothing built
        EXPECT_EQ(loader()->width, 5);                            // nothing applied
        EXPECT_NEAR(parts.cameraBoundaries->rightBoundary, -7.2f, 1e-4f);
        EXPECT_EQ(engine::Time::timeScale, 1);
        Frames(1);  // the scene switch happens at the end of a frame
        EXPECT_EQ(ActiveScene(), "Loading");
        EXPECT_EQ(game::LoadingSceneManager::sceneToLoad, "MainMenu");
    }
}

// Faults inside an otherwise good map are logged once each; the rest of the level builds.
TEST_F(MapFailureTest, DamagedCellsAndCollidersAreLoggedOnceAndLeftOut) {
    catalogue.AddMap("leveldamaged", R"({"width": 3, "height": 2, "layers": [
        {"name": "Map", "data": [1, "x1", 2, "x1", {"id": 4}]},
        {"name": "Item", "data": [0, 0, 0, 0, 0, 45, 0, 0]},
        {"name": "Monster"},
        {"name": "Collider", "objects": [
            {"x": 10.5, "y": 0, "polygon": [{"x": 0, "y": 0}, {"x": 56, "y": 0}, {"x": 0, "y": 56}]},
            {"x": 0, "y": 0, "polygon": [{"x": 0, "y": 0}, {"x": "wide", "y": 0}, {"x": 0, "y": 56}]},
            {"x": 0, "y": 0},
            {"x": 0, "y": 0, "polygon": [{"x": 0, "y": 0}, {"x": 56, "y": 0}, {"x": 0, "y": 56}]}]},
        "not a layer",
        {"data": [1, 1, 1, 1, 1, 1]}]})");
    Open("damaged");
    EXPECT_EQ(ActiveScene(), "MainGame");
    // Ids 1 and 2 build tiles; "x1" twice and the object are one line each, and the missing
    // sixth cell is a line of its own.
    auto tiles = Children(loader()->tileContainer);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->name(), "1");
    EXPECT_EQ(tiles[1]->name(), "2");
    EXPECT_EQ(log.Count("x1"), 1);
    EXPECT_EQ(log.Count("holds an object"), 1);
    EXPECT_EQ(log.Count("layer \"Map\" has 5 cells instead of 6"), 1);
    EXPECT_EQ(log.Count("layer \"Item\" has 8 cells instead of 6"), 1);
    EXPECT_EQ(log.Count("layer \"Monster\" has no \"data\""), 1);
    EXPECT_EQ(log.Count("collider object 0"), 1);
    EXPECT_EQ(log.Count("collider object 1"), 1);
    EXPECT_EQ(log.Count("collider object 2"), 1);
    EXPECT_EQ(log.Count("a layer that is not an object"), 1);
    EXPECT_EQ(ErrorLines(), 9);
    std::vector<engine::PolygonCollider2D*> colliders;
    loader()->objectCollider->GetComponents(colliders);
    EXPECT_EQ(colliders.size(), 1u);
    // The start cell (column 2, row 1) still counts; the player is placed.
    EXPECT_NEAR(playerObject->transform().position().x, loader()->CellCenter(2, 1).x + kPlayerW / 2,
                1e-4f);
}

}  // namespace
}  // namespace level_test
