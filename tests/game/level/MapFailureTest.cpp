#include <gtest/gtest.h>

#include <string>

#include "LevelTestScene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "game/level/PipeController.h"
#include "game/services/LoadingSceneManager.h"

namespace level_test {
namespace {

class MapFailureTest : public LevelScene {};

// Maps that cannot be built: one clear error line naming the map, nothing built, and the game
// leaves for the menu (through the loading scene) with the world running again.
TEST_F(MapFailureTest, UnbuildableMapsReturnToTheMenu) {
    // The level as the game opens it: the saved identifier names no map, and neither does the
    // first level it falls back to.
    Open("missing");
    EXPECT_EQ(ActiveScene(), "Loading");  // switched at the end of the loader's first frame
    EXPECT_TRUE(log.Contains("Map level1_1 is not among the game's maps"));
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
        {"{\"width\": 1001, \"height\": 21, \"layers\": []}", "outside"},
        {"{\"width\": 200, \"height\": 65, \"layers\": []}", "outside"},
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

// A map of `columns` x 3 cells whose middle row is `item` throughout, with the given extra
// layers (JSON, each with a leading comma).
std::string RowMap(int columns, int item, const std::string& extraLayers = "") {
    std::string top, row;
    for (int i = 0; i < columns; ++i) {
        top += std::string(i ? "," : "") + "0";
        row += std::string(i ? "," : "") + std::to_string(item);
    }
    return "{\"width\": " + std::to_string(columns) +
           ", \"height\": 3, \"layers\": [{\"name\": \"Item\", \"data\": [" + top + "," + row +
           "," + top + "]}" + extraLayers + "]}";
}

// Pooled objects are placed after they wake, which moves their colliders out of the level's
// still tree in the frame that builds them: a level of nothing else left an empty tree to be
// rebuilt at the end of that frame.
TEST_F(MapFailureTest, LevelsOfObjectsWithoutGroundCollidersBuildAndRun) {
    const std::string ground = R"(, {"name": "Collider", "objects": [{"x": 0, "y": 112,
        "polygon": [{"x": 0, "y": 0}, {"x": 112, "y": 0}, {"x": 112, "y": 56}]}]})";
    std::string tiles = ", {\"name\": \"Map\", \"data\": [";
    for (int i = 0; i < 70 * 3; ++i)
        tiles += std::string(i ? "," : "") + (i >= 140 ? "1" : "0");
    tiles += "]}";
    struct Case {
        const char* what;
        size_t boxes;
        std::string text;
    };
    const Case cases[] = {
        {"70 boxes, no collider layer", 70, RowMap(70, 7)},
        {"70 boxes over ground tiles", 70, RowMap(70, 7, tiles)},
        {"70 boxes and one collider", 70, RowMap(70, 7, ground)},
        {"300 boxes", 300, RowMap(300, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        catalogue.AddMap("level9_5", c.text);
        Open("9_5");
        Frames(3);
        EXPECT_EQ(ActiveScene(), "MainGame");
        EXPECT_EQ(Children(loader()->objectContainer).size(), c.boxes);
        EXPECT_EQ(ErrorLines(), 0);
    }
}

// A saved level that names no map (an edited store, an older build) plays the first level of
// its world, else 1_1, with one line; the save keeps what it held until a level is finished.
TEST_F(MapFailureTest, ASavedLevelWithoutAMapFallsBackAndTheSaveIsLeftAlone) {
    catalogue.AddMap("level1_1", RowMap(5, 0));
    catalogue.AddMap("level3_1", RowMap(6, 0));
    struct Case {
        const char* saved;
        const char* played;
    };
    for (Case c : {Case{"3_7", "level3_1"}, Case{"8_2", "level1_1"}, Case{"zzz", "level1_1"},
                   Case{"_3", "level1_1"}, Case{"3_1", "level3_1"}}) {
        SCOPED_TRACE(c.saved);
        engine::Settings::SetString("World", c.saved);
        engine::LogCapture lines;
        Open(c.saved);
        EXPECT_EQ(ActiveScene(), "MainGame");
        EXPECT_EQ(loader()->GetMapName(), c.played);
        const bool fellBack = std::string("level") + c.saved != c.played;
        EXPECT_EQ(lines.Count("names no map"), fellBack ? 1 : 0);
        EXPECT_EQ(game::GameData::world, c.saved);
        EXPECT_EQ(engine::Settings::GetString("World"), c.saved);
    }
}

// Pipe sizes and places are read again as whole pixels: one no int holds is refused with one
// line, and the map's other pipes are still built.
TEST_F(MapFailureTest, PipesOutOfRangeAreLeftOutWithOneLine) {
    const char* good = R"({"x": 56, "y": 56, "width": 56, "height": 56})";
    for (const char* bad : {R"({"x": 0, "y": 0, "width": 1e308, "height": 56})",
                            R"({"x": 0, "y": 0, "width": 56, "height": 1e10})",
                            R"({"x": 0, "y": 0, "width": "1e400", "height": 56})",
                            R"({"x": -1e300, "y": 0, "width": 56, "height": 56})",
                            R"({"x": 0, "y": 0, "width": 56, "height": -3e9})"}) {
        SCOPED_TRACE(bad);
        catalogue.AddMap("level9_6", RowMap(5, 0,
                                            std::string(R"(, {"name": "Chui ong", "objects": [)") +
                                                bad + ", " + good + "]}"));
        engine::LogCapture lines;
        Open("9_6");
        EXPECT_EQ(lines.Count("pipe object 0 has a position or size out of range"), 1);
        ASSERT_EQ(loader()->listPipe.size(), 1u);
        EXPECT_NEAR(loader()->listPipe[0]->width, 0.56f, 1e-5f);
    }
}

}  // namespace
}  // namespace level_test
