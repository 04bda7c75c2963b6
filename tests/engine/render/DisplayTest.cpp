#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

Rgb At(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {p[0], p[1], p[2]};
}

std::shared_ptr<Texture> Solid(int w, int h, Rgb c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 255));
    return std::make_shared<Texture>(s);
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kGrey{40, 40, 40};

class DisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        display = Display::Create({.width = 320, .height = 180, .headless = true});
        ASSERT_TRUE(display);
        GameObject* cam = world.CreateGameObject("Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 0.9f;  // 100 px a unit on a 180 px high screen
        camera->backgroundColor = {40 / 255.0f, 40 / 255.0f, 40 / 255.0f, 1};
    }
    SpriteRenderer* Square(Vec3 at, Rgb c, int order = 0, int w = 50, int h = 50) {
        GameObject* o = world.CreateGameObject("Square");
        o->transform().SetPosition(at);
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::FromTexture(Solid(w, h, c));
        r->sortingOrder = order;
        return r;
    }
    SDL_Surface* Shot() {
        SDL_Surface* s = display->Capture(world);
        shots.push_back(s);
        return s;
    }
    void TearDown() override {
        for (auto* s : shots)
            SDL_FreeSurface(s);
    }

    World world;
    std::unique_ptr<Display> display;
    Camera* camera = nullptr;
    std::vector<SDL_Surface*> shots;
};

// World (x, y) is pixel (160 + 100x, 90 - 100y) here.
TEST_F(DisplayTest, OrderThenDepthDecideWhatIsOnTop) {
    Square({-0.25f, 0, 1}, kRed);            // pixels 110..160
    Square({0, 0, -5}, kGreen);              // 135..185: nearer, in front of red
    Square({0.75f, 0, -5}, kRed);            // 210..260
    Square({1, 0, 10}, kBlue, /*order*/ 1);  // 235..285: a higher order wins over depth
    SDL_Surface* s = Shot();
    ASSERT_TRUE(s);
    EXPECT_EQ(At(s, 120, 90), kRed);
    EXPECT_EQ(At(s, 150, 90), kGreen);
    EXPECT_EQ(At(s, 220, 90), kRed);
    EXPECT_EQ(At(s, 245, 90), kBlue);
    EXPECT_EQ(At(s, 5, 5), kGrey);
    EXPECT_EQ(display->lastDrawCount(), 4u);
}

// The paint figures count what reaches the screen: a square half over the edge fills only its
// part on it, and one wholly off costs no draw call.
TEST_F(DisplayTest, AFrameCountsItsDrawCallsAndThePixelsTheyFill) {
    Square({0, 0, 0}, kRed);       // pixels 135..185 x 65..115: all on the screen
    Square({1.5f, 0, 0}, kGreen);  // 285..335: 35 of its 50 columns on it
    Square({0, 1.2f, 0}, kBlue);   // rows -55..-5: above the screen
    ASSERT_TRUE(Shot());
    const PaintStats& paint = display->lastPaintStats();
    EXPECT_EQ(paint.drawCalls, 2);
    EXPECT_DOUBLE_EQ(paint.pixelsFilled, 50 * 50 + 35 * 50);
}

TEST_F(DisplayTest, PivotMirrorAndRotationPlaceTheSprite) {
    auto* r = Square({0, 0, 0}, kRed, 0, 100, 20);  // 1 x 0.2 units
    r->sprite->pivot = {0, 0};                      // bottom-left on the object's position
    SDL_Surface* s = Shot();
    EXPECT_EQ(At(s, 205, 85), kRed);  // extends right and up from (160, 90)
    EXPECT_EQ(At(s, 155, 85), kGrey);
    r->transform().SetLocalScale({-1, 1, 1});  // mirrored: now extends left
    s = Shot();
    EXPECT_EQ(At(s, 115, 85), kRed);
    EXPECT_EQ(At(s, 205, 85), kGrey);
    r->transform().SetLocalScale({1, 1, 1});
    r->transform().SetEulerAngles({0, 0, 90});  // counter-clockwise: now extends up
    s = Shot();
    EXPECT_EQ(At(s, 155, 40), kRed);
    EXPECT_EQ(At(s, 205, 85), kGrey);
}

TEST_F(DisplayTest, BackgroundOffsetWrapsTheTexture) {
    GameObject* o = world.CreateGameObject("Background");
    auto* bg = o->AddComponent<BackgroundRenderer>();
    SDL_Surface* tex = SDL_CreateRGBSurfaceWithFormat(0, 40, 10, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 20, 10}, right{20, 0, 20, 10};
    SDL_FillRect(tex, &left, SDL_MapRGBA(tex->format, 255, 0, 0, 255));
    SDL_FillRect(tex, &right, SDL_MapRGBA(tex->format, 0, 0, 255, 255));
    bg->texture = std::make_shared<Texture>(tex);
    bg->size = {3.2f, 1.8f};  // the whole screen
    bg->material.mainTextureOffset = {0.75f, 0};
    // u runs 0.75 .. 1.75: blue, then (wrapped) red, then blue.
    SDL_Surface* s = Shot();
    EXPECT_EQ(At(s, 40, 90), kBlue);
    EXPECT_EQ(At(s, 120, 90), kRed);
    EXPECT_EQ(At(s, 260, 90), kBlue);
    bg->material.mainTextureOffset = {1.2f, 0};  // same as 0.2
    s = Shot();
    EXPECT_EQ(At(s, 40, 90), kRed);
    EXPECT_EQ(At(s, 200, 90), kBlue);
}

// A near background with a clear sky and a solid foot over a far one: the screen looks as it
// would with every pixel copied, while the clear rows of the near picture and the far rows under
// its foot are not filled at all.
TEST_F(DisplayTest, BackgroundsCopyNoClearRowsAndNothingHiddenUnderASolidForeground) {
    auto background = [&](const char* name, float z, SDL_Surface* pixels) {
        GameObject* o = world.CreateGameObject(name);
        o->transform().SetPosition({0, 0, z});
        auto* bg = o->AddComponent<BackgroundRenderer>();
        bg->texture = std::make_shared<Texture>(pixels);
        bg->size = {3.2f, 1.8f};  // the whole screen
        return bg;
    };
    auto picture = [](int w, int h) {
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(p, nullptr, SDL_MapRGBA(p->format, 0, 0, 0, 0));
        return p;
    };
    SDL_Surface* far = picture(32, 18);
    SDL_FillRect(far, nullptr, SDL_MapRGBA(far->format, 0, 0, 255, 255));
    // The near picture: clear down to row 6, a half-clear hill on rows 6..12, solid from 12.
    SDL_Surface* near = picture(32, 18);
    SDL_Rect hill{8, 6, 16, 6}, foot{0, 12, 32, 6};
    SDL_FillRect(near, &hill, SDL_MapRGBA(near->format, 0, 255, 0, 255));
    SDL_FillRect(near, &foot, SDL_MapRGBA(near->format, 255, 0, 0, 255));
    const Texture::RowCover cover =
        std::make_shared<Texture>(SDL_DuplicateSurface(near))->rowCover();
    EXPECT_EQ(cover.firstVisible, 6);
    EXPECT_EQ(cover.endVisible, 18);
    EXPECT_EQ(cover.opaqueFrom, 12);

    BackgroundRenderer* back = background("Far", 20, far);
    BackgroundRenderer* front = background("Near", 19, near);
    back->inFront = front;
    SDL_Surface* s = Shot();
    EXPECT_EQ(At(s, 10, 30), kBlue) << "the far sky through the near one's clear rows";
    EXPECT_EQ(At(s, 10, 90), kBlue) << "beside the hill";
    EXPECT_EQ(At(s, 160, 90), kGreen);
    EXPECT_EQ(At(s, 160, 150), kRed);
    // The far picture down to the foot (12 of 18 rows), the near one from its hill (12 rows).
    EXPECT_DOUBLE_EQ(display->lastPaintStats().pixelsFilled, 320 * 120 + 320 * 120);

    // A near picture that is hidden itself hides nothing.
    front->SetEnabled(false);
    s = Shot();
    EXPECT_EQ(At(s, 160, 150), kBlue);
    EXPECT_DOUBLE_EQ(display->lastPaintStats().pixelsFilled, 320 * 180);
}

// A headless display that is not timing leaves a picture file undecoded until it is drawn: its
// size is known at once, its pixels come when needed, and a file that turns out damaged says so
// once and draws nothing.
TEST_F(DisplayTest, PicturesAreDecodedWhenFirstDrawn) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string good = (folder / "mq-lazy-good.png").string();
    const std::string bad = (folder / "mq-lazy-bad.png").string();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 255, 0, 255));
    ASSERT_EQ(IMG_SavePNG(pixels, good.c_str()), 0);
    SDL_FreeSurface(pixels);
    {
        std::ifstream in(good, std::ios::binary);
        std::string head(40, '\0');
        in.read(head.data(), 40);  // the header and no image data
        std::ofstream(bad, std::ios::binary) << head;
    }
    std::vector<std::string> errors;
    const int listener = Log::AddListener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });

    auto texture = Texture::Load(good);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 40);
    EXPECT_EQ(texture->height(), 20);
    auto damaged = Texture::Load(bad);
    ASSERT_TRUE(damaged) << "its header reads well";
    EXPECT_TRUE(errors.empty());

    Square({0, 0, 0}, kRed)->sprite = Sprite::FromTexture(texture);
    Square({1, 0, 0}, kRed)->sprite = Sprite::FromTexture(damaged);
    SDL_Surface* s = Shot();
    EXPECT_EQ(At(s, 160, 90), kGreen);
    EXPECT_EQ(At(s, 260, 90), kGrey) << "the damaged picture draws nothing";
    EXPECT_EQ(errors.size(), 1u);
    Shot();
    EXPECT_EQ(errors.size(), 1u) << "and says so once";
    Log::RemoveListener(listener);
    std::filesystem::remove(good);
    std::filesystem::remove(bad);
}

TEST_F(DisplayTest, AnyAspectRatioKeepsWorldUnitsSquare) {
    Square({0, 0, 0}, kGreen, 0, 100, 100);  // one unit
    display->Resize(240, 180);               // 4:3
    EXPECT_EQ(Screen::width, 240);
    SDL_Surface* s = Shot();
    ASSERT_EQ(s->w, 240);
    // Still 100 px a unit in both directions, centred.
    EXPECT_EQ(At(s, 72, 90), kGreen);
    EXPECT_EQ(At(s, 168, 90), kGreen);
    EXPECT_EQ(At(s, 120, 43), kGreen);
    EXPECT_EQ(At(s, 120, 137), kGreen);
    EXPECT_EQ(At(s, 65, 90), kGrey);
    EXPECT_EQ(At(s, 120, 35), kGrey);
    EXPECT_NEAR(camera->HalfWidth(), 1.2f, 1e-5);
}

TEST_F(DisplayTest, ScreenshotIsAPngOfTheFrameAndSurvivesANewDisplay) {
    Square({0, 0, 0}, kBlue);
    auto path = std::filesystem::temp_directory_path() / "mq_display_shot.png";
    ASSERT_TRUE(display->SaveScreenshot(world, path.string()));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_TRUE(loaded);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    shots.push_back(rgba);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(At(rgba, 160, 90), kBlue);
    EXPECT_EQ(At(rgba, 10, 10), kGrey);
    std::filesystem::remove(path);

    // Textures uploaded to the old renderer are uploaded again to the new one.
    display = Display::Create({.width = 320, .height = 180, .headless = true});
    EXPECT_EQ(At(Shot(), 160, 90), kBlue);
    EXPECT_FALSE(display->SaveScreenshot(world, "/nonexistent-dir/shot.png"));
}

// A software renderer over an RGBA picture of its own, cleared to `background`; what was
// uploaded to it goes with it.
struct Canvas {
    Canvas(int w, int h, Rgb background)
        : screen(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(screen)),
          painter(renderer, w, h) {
        SDL_SetRenderDrawColor(renderer, Uint8(background.r), Uint8(background.g),
                               Uint8(background.b), 255);
        SDL_RenderClear(renderer);
    }
    ~Canvas() {
        Texture::ReleaseUploads(renderer);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    // Carries out the queued draws; then the pixels can be read.
    SDL_Surface* Shown() {
        SDL_RenderPresent(renderer);
        return screen;
    }

    SDL_Surface* screen;
    SDL_Renderer* renderer;
    Painter painter;
};

// A picture stretched past the screen's edges shows each source pixel where the whole stretch
// would have put it: the copy is cut to what shows, never shifted or rescaled. Every screen
// pixel not within two of a cell's edge is checked.
TEST(PainterTest, AStretchedCopyCutToTheScreenKeepsEveryPixelInPlace) {
    constexpr int kCols = 5, kRows = 2;
    SDL_Surface* cells =
        SDL_CreateRGBSurfaceWithFormat(0, kCols, kRows, 32, SDL_PIXELFORMAT_RGBA32);
    auto cellColour = [](int col, int row) { return Rgb{40 * col + 20, 100 * row + 50, 200}; };
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            SDL_Rect r{col, row, 1, 1};
            const Rgb c = cellColour(col, row);
            SDL_FillRect(cells, &r, SDL_MapRGBA(cells->format, c.r, c.g, c.b, 255));
        }
    Texture picture(cells, "cells");
    struct Case {
        const char* what;
        SDL_FRect dst;
    };
    const Case cases[] = {
        {"past the left and right edges", {-40.5f, 0, 150, 40}},
        {"past the top and bottom", {10, -30.25f, 80, 100}},
        {"past every edge", {-3.5f, -2, 107.5f, 45}},
        {"wholly on the screen", {5, 5, 90, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(100, 40, kGrey);
        ASSERT_TRUE(canvas.renderer);
        canvas.painter.Draw(picture, SDL_Rect{0, 0, kCols, kRows}, c.dst, Color::White());
        SDL_Surface* screen = canvas.Shown();
        const float kx = c.dst.w / kCols, ky = c.dst.h / kRows;
        int checked = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x) {
                const float u = (x + 0.5f - c.dst.x) / kx, v = (y + 0.5f - c.dst.y) / ky;
                const bool outside =
                    u * kx < -2 || v * ky < -2 || (u - kCols) * kx > 2 || (v - kRows) * ky > 2;
                if (outside) {
                    ASSERT_EQ(At(screen, x, y), kGrey) << x << "," << y;
                    continue;
                }
                if (u < 0 || v < 0 || u >= kCols || v >= kRows) continue;  // its edge
                const float du = u - std::floor(u), dv = v - std::floor(v);
                if (du * kx < 2 || (1 - du) * kx < 2 || dv * ky < 2 || (1 - dv) * ky < 2) continue;
                ASSERT_EQ(At(screen, x, y), cellColour(int(u), int(v))) << x << "," << y;
                ++checked;
            }
        EXPECT_GT(checked, 500);
    }
}

// Tiles laid edge to edge at any fraction of a pixel cover the row without a hairline between
// two of them, whatever their size's float error (a tile 55.99998 pixels wide once left one).
TEST(PainterTest, TilesLaidEdgeToEdgeLeaveNoGap) {
    auto tile = Solid(8, 8, kGreen);
    const struct {
        float left, width;
    } rows[] = {{0.6f, 56.0f - 2e-5f}, {-3.3f, 13.3333f}, {0.49f, 10.5f}, {0.25f, 7.75f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.width);
        Canvas canvas(120, 8, kGrey);
        ASSERT_TRUE(canvas.renderer);
        for (int k = 0; row.left + k * row.width < 120; ++k)
            canvas.painter.Draw(*tile, SDL_Rect{0, 0, 8, 8},
                                SDL_FRect{row.left + k * row.width, 0, row.width, 8},
                                Color::White());
        SDL_Surface* screen = canvas.Shown();
        for (int x = std::max(0, static_cast<int>(std::ceil(row.left))); x < 120; ++x)
            ASSERT_EQ(At(screen, x, 4), kGreen) << "a gap at " << x;
    }
}

// A translucent fill lets what is under it show in proportion; an opaque one covers it.
TEST(PainterTest, FilledRectanglesBlendByTheirAlpha) {
    Canvas canvas(20, 10, Rgb{200, 100, 0});
    ASSERT_TRUE(canvas.renderer);
    canvas.painter.FillRect({0, 0, 10, 10}, Color{0, 0, 0, 0.5f});
    canvas.painter.FillRect({10, 0, 10, 10}, Color{0, 0, 1, 1});
    canvas.painter.FillRect({0, 0, 20, 10}, Color{1, 1, 1, 0});  // nothing at all
    SDL_Surface* screen = canvas.Shown();
    const Rgb dimmed = At(screen, 5, 5);
    EXPECT_NEAR(dimmed.r, 100, 2);
    EXPECT_NEAR(dimmed.g, 50, 2);
    EXPECT_EQ(dimmed.b, 0);
    EXPECT_EQ(At(screen, 15, 5), kBlue);
}

// The windowed path, on SDL's dummy video driver (the tests' environment): the same drawing,
// screenshots read before the frame is shown, and the fullscreen keys.
TEST(DisplayWindowTest, AWindowDrawsResizesAndTogglesFullscreen) {
    World world;
    auto display = Display::Create({.width = 320, .height = 180, .softwareRenderer = true});
    if (!display) GTEST_SKIP() << "no video driver for a window here";
    ASSERT_FALSE(display->headless());
    EXPECT_EQ(display->WindowSize().x, 320);
    GameObject* cam = world.CreateGameObject("Camera");
    cam->AddComponent<Camera>()->orthographicSize = 0.9f;
    GameObject* o = world.CreateGameObject("Square");
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::FromTexture(Solid(50, 50, kGreen));
    display->RenderFrame(world);
    SDL_Surface* s = display->Capture(world);
    ASSERT_TRUE(s);
    EXPECT_EQ(At(s, 160, 90), kGreen);
    SDL_FreeSurface(s);

    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    EXPECT_TRUE(display->HandleEvent(f11));
    EXPECT_TRUE(display->fullscreen());
    EXPECT_TRUE(display->HandleEvent(f11));
    EXPECT_FALSE(display->fullscreen());
    display->Resize(400, 300);
    EXPECT_EQ(display->WindowSize().x, 400);
    EXPECT_EQ(Screen::height, 300);
}

}  // namespace
}  // namespace engine
