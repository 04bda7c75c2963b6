#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tools/demo/DemoScene.h"

namespace demo {
namespace {

using namespace engine;
namespace fs = std::filesystem;

// A screenshot written to disk and read back, so the PNG itself is what is checked.
class Shot {
public:
    Shot(Display& display, World& world, const std::string& name) {
        fs::path path = fs::temp_directory_path() / name;
        ok_ = display.SaveScreenshot(world, path.string());
        if (SDL_Surface* png = ok_ ? IMG_Load(path.c_str()) : nullptr) {
            surface_ = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(png);
        }
        fs::remove(path);
    }
    ~Shot() { SDL_FreeSurface(surface_); }
    bool ok() const { return ok_ && surface_; }
    int width() const { return surface_->w; }
    // True when the pixel is within `tolerance`/255 of the colour on every channel.
    bool Is(int x, int y, Color c, float tolerance = 2) const {
        const Uint8* p = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        const float want[3] = {c.r, c.g, c.b};
        for (int i = 0; i < 3; ++i)
            if (std::abs(p[i] - want[i] * 255.0f) > tolerance) return false;
        return true;
    }
    int BrightPixels(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const Uint8* p =
                    static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
                n += p[0] > 240 && p[1] > 240 && p[2] > 240;
            }
        return n;
    }

private:
    bool ok_ = false;
    SDL_Surface* surface_ = nullptr;
};

class DemoScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        display = Display::Create({.width = 1280, .height = 720, .headless = true});
        ASSERT_TRUE(display);
        scene = BuildDemoScene(world);
    }
    void TearDown() override { Input::Reset(); }
    void Frame(float dt = 1.0f / 60.0f) {
        Input::BeginFrame();
        world.Frame(dt);
        display->RenderFrame(world);
    }

    World world;
    std::unique_ptr<Display> display;
    std::unique_ptr<DemoScene> scene;
};

TEST_F(DemoScreenshotTest, TheScreenshotShowsEveryPieceWhereItBelongs) {
    Frame(0.0f);
    Shot shot(*display, world, "mq_demo_shot.png");
    ASSERT_TRUE(shot.ok());
    ASSERT_EQ(shot.width(), 1280);
    using namespace layout;
    // Background offset 0.25: the first quarter of the screen is the texture's left half at
    // u 0.25..0.5, the middle half its right half, the last quarter the left half again.
    EXPECT_TRUE(shot.Is(100, 400, kStripeA));
    EXPECT_TRUE(shot.Is(500, 400, kStripeB));
    EXPECT_TRUE(shot.Is(1000, 400, kStripeA));
    // Red at z 1 (x 190..290), green at z -5 (240..340) in front of it.
    EXPECT_TRUE(shot.Is(210, 260, kRed));
    EXPECT_TRUE(shot.Is(265, 260, kGreen));
    // Blue|yellow sprite mirrored about its centre at x 490.
    EXPECT_TRUE(shot.Is(460, 260, kYellow));
    EXPECT_TRUE(shot.Is(520, 260, kBlue));
    EXPECT_TRUE(shot.Is(790, 260, kMagenta));
    // Fill bar: 400 px from x 40 at the top left, 60% filled.
    EXPECT_TRUE(shot.Is(140, 60, kBarFill));
    EXPECT_TRUE(shot.Is(270, 60, kBarFill));
    EXPECT_TRUE(shot.Is(290, 60, kBarBack));
    EXPECT_TRUE(shot.Is(430, 60, kBarBack));
    EXPECT_TRUE(shot.Is(1030, 570, kButton));
    EXPECT_GT(shot.BrightPixels(1040, 580, 1200, 640), 100);  // the "Jump" label
    EXPECT_GT(shot.BrightPixels(340, 30, 940, 90), 200);      // the title
    // The nine-sliced sign (x 490..790, y 120..200) keeps its 10 px frame at any size.
    EXPECT_TRUE(shot.Is(495, 160, kFrame));
    EXPECT_TRUE(shot.Is(505, 160, kInside));
    EXPECT_TRUE(shot.Is(785, 160, kFrame));
    EXPECT_TRUE(shot.Is(640, 125, kFrame));
    EXPECT_TRUE(shot.Is(640, 135, kInside));
    // The fire button at canvas-group alpha 0.2 over the background.
    const float a = kFireAlpha;
    Color blended{kFire.r * a + kStripeA.r * (1 - a), kFire.g * a + kStripeA.g * (1 - a),
                  kFire.b * a + kStripeA.b * (1 - a), 1};
    EXPECT_TRUE(shot.Is(1160, 470, blended, 4));
    // The turned UI image: its right (yellow) half now points up.
    EXPECT_TRUE(shot.Is(640, 395, kYellow));
    EXPECT_TRUE(shot.Is(640, 445, kBlue));
    EXPECT_TRUE(shot.Is(680, 420, kStripeB));
}

TEST_F(DemoScreenshotTest, AnimationScrollingAndTheButtonChangeThePicture) {
    for (int i = 0; i < 31; ++i)
        Frame();  // a little over half a second
    Input::BeginFrame();
    Input::SimulatePointer(1, 1100, 600, PointerPhase::Pressed);
    world.Frame(1.0f / 60.0f);
    {
        Shot shot(*display, world, "mq_demo_shot2.png");
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(shot.Is(790, 260, layout::kCyan));  // the blinker's second frame
        // Scrolled by about 0.027 texture widths: the stripe edge moved left by ~34 px.
        EXPECT_TRUE(shot.Is(300, 400, layout::kStripeB));
        EXPECT_FALSE(shot.Is(1030, 570, layout::kButton));  // pressed look
    }
    Input::BeginFrame();
    Input::SimulatePointer(1, 1100, 600, PointerPhase::Released);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(scene->clicks, 1);
    EXPECT_EQ(scene->jumpLabel->text, "Jump 1");
    Frame();
    Shot after(*display, world, "mq_demo_shot3.png");
    EXPECT_TRUE(after.Is(1030, 570, layout::kButton));
}

}  // namespace
}  // namespace demo
