/*
 * Checks sprite atlas loading against real files: small PNGs and JSON indexes written to a
 * temporary folder, then read back through Load, which parses an index directly, or Shared, which
 * goes through the current display's cache. The cache tests therefore create a headless display
 * first, while the parsing tests need none. Rejected input is checked twice, by the empty result
 * and by the captured log line. The last test leaves the fixture aside and loads the game's own
 * atlases from the source tree.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SpriteAtlasTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name keeps the folders apart, so one test's TearDown cannot delete files
        // another is still using.
        dir = fs::temp_directory_path() /
              ("mq_atlas_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // Only the size matters here: 64 x 32 is the area that frames in the indexes must fit.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_EQ(IMG_SavePNG(s, (dir / "a.png").c_str()), 0);
        SDL_FreeSurface(s);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& json) {
        // The unnamed stream is closed at the end of this statement, so the index is fully on disk
        // before its path is returned.
        std::ofstream(dir / "a.json") << json;
        return (dir / "a.json").string();
    }
    void SavePng(const fs::path& path, int width) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, 32, 32, SDL_PIXELFORMAT_RGBA32);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
        SDL_FreeSurface(s);
    }
    fs::path dir;
};

// What the scenes load comes decoded from the display's cache: the same objects until the file
// is written again, and a new display (a new run) reads the files afresh.
TEST_F(SpriteAtlasTest, SharedPicturesAndAtlasesLastWhileTheirDisplayAndTheirFileDo) {
    const std::string png = (dir / "a.png").string();
    const std::string json = Write(R"({"image": "a.png", "frames": {"f": {"w": 8, "h": 8}}})");
    auto display = Display::Create({.width = 32, .height = 32, .headless = true});
    ASSERT_TRUE(display);
    auto picture = Texture::Shared(png);
    auto atlas = SpriteAtlas::Shared(json);
    ASSERT_TRUE(picture && atlas);
    EXPECT_EQ(Texture::Shared(png), picture);
    EXPECT_EQ(SpriteAtlas::Shared(json), atlas);

    SavePng(dir / "a.png", 48);
    // Two writes in quick succession can get the same timestamp, so the time is pushed forward to
    // make the change visible.
    fs::last_write_time(png, fs::last_write_time(png) + std::chrono::seconds(5));
    auto rewritten = Texture::Shared(png);
    ASSERT_TRUE(rewritten);
    // The old picture is still held, so the new one cannot reuse its address and the pointers
    // compare reliably.
    EXPECT_NE(rewritten, picture);
    EXPECT_EQ(rewritten->width(), 48);
    EXPECT_EQ(picture->width(), 64);              // a user of the old picture keeps it whole
    EXPECT_EQ(SpriteAtlas::Shared(json), atlas);  // its index did not change

    // Reset comes first because plain assignment would create the new display while the old one
    // still exists.
    display.reset();
    display = Display::Create({.width = 32, .height = 32, .headless = true});
    ASSERT_TRUE(display);
    EXPECT_NE(Texture::Shared(png), rewritten);
    EXPECT_NE(SpriteAtlas::Shared(json), atlas);
}

TEST_F(SpriteAtlasTest, AMissingPictureIsTriedAgainOnTheNextRequest) {
    auto display = Display::Create({.width = 32, .height = 32, .headless = true});
    ASSERT_TRUE(display);
    const fs::path later = dir / "later.png";
    // The failed lookup must not be remembered, or the file saved next would never be found.
    EXPECT_FALSE(Texture::Shared(later.string()));
    SavePng(later, 16);
    auto picture = Texture::Shared(later.string());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 16);
}

TEST_F(SpriteAtlasTest, ReadsFramesPivotsBordersAndAnimations) {
    auto atlas = SpriteAtlas::Load(Write(R"({
      "image": "a.png", "pixelsPerUnit": 50,
      "frames": {
        "a": {"x": 0, "y": 0, "w": 32, "h": 32, "pivotX": 0.5, "pivotY": 0},
        "b": {"x": 32, "y": 0, "w": 32, "h": 16, "pivotX": 0, "pivotY": 1, "border": [4, 5, 6, 7]}
      },
      "animations": {"ab": {"frames": ["a", "b", "missing"], "fps": 8, "loop": false}}
    })"));
    ASSERT_TRUE(atlas);
    auto b = atlas->Find("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->x, 32);
    EXPECT_EQ(b->h, 16);
    EXPECT_EQ(b->pivot, Vec2(0, 1));
    EXPECT_EQ(b->border[1], 5);
    // 32 x 16 pixels at 50 a unit: 32 / 50 = 0.64 and 16 / 50 = 0.32.
    EXPECT_EQ(b->WorldSize(), Vec2(0.64f, 0.32f));
    EXPECT_FALSE(atlas->Find("c"));
    auto clip = atlas->Clip("ab");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frames.size(), 2u);  // the missing frame is left out
    EXPECT_FALSE(clip->loop);
    // Two frames at 8 a second last 0.25 s; counting the missing one would give 0.375.
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
}

TEST_F(SpriteAtlasTest, BadInputGivesNothingAndSaysWhy) {
    struct Case {
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"{ not json", "not a valid atlas index"},
        {R"({"frames": {}})", "not a valid atlas index"},
        {R"({"image": "none.png"})", "Cannot read image"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so an earlier case's message cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(SpriteAtlas::Load(Write(c.json))) << c.json;
        EXPECT_TRUE(log.Contains(c.logged)) << c.json;
    }
    LogCapture log;
    EXPECT_FALSE(SpriteAtlas::Load((dir / "absent.json").string()));
    EXPECT_TRUE(log.Contains("Cannot read sprite atlas"));
}

TEST_F(SpriteAtlasTest, AFrameOutsideItsImageIsSkipped) {
    LogCapture log;
    // "in" fills the picture exactly, so touching the edge is allowed; "out" ends at 40 + 32 = 72,
    // past 64; "negative" fails on its start alone.
    auto atlas = SpriteAtlas::Load(Write(R"({"image": "a.png", "frames": {
        "in": {"x": 0, "y": 0, "w": 64, "h": 32},
        "out": {"x": 40, "y": 0, "w": 32, "h": 32},
        "negative": {"x": -1, "y": 0, "w": 8, "h": 8}}})"));
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(atlas->Find("in"));
    EXPECT_FALSE(atlas->Find("out"));
    EXPECT_FALSE(atlas->Find("negative"));
    EXPECT_EQ(log.Count("lies outside its image"), 2);
}

TEST(SpriteAtlasAssets, TheGameAtlasesLoadWhole) {
    for (const char* name : {"items", "enemies", "effects", "player"}) {
        LogCapture log;
        auto atlas =
            SpriteAtlas::Load(std::string(MQ_SOURCE_DIR) + "/assets/sprites/" + name + ".json");
        ASSERT_TRUE(atlas) << name;
        EXPECT_FALSE(atlas->sprites().empty()) << name;
        // A bad frame is skipped while its atlas still loads, so only the log reveals it.
        EXPECT_FALSE(log.Contains("outside")) << name;
    }
}

}  // namespace
}  // namespace engine
