// Frame time of drawing a busy scene headless with SDL's software renderer: 2,000 world sprites
// from the game's atlases (mixed textures, orders, depths, some mirrored or turned, a tenth of
// them animated) under 50 UI elements (images, buttons with labels, a fill bar). Reports the
// heap allocations per frame as a counter (once the scene is built it should be zero), the draw
// calls and the overdraw (pixels filled over screen pixels, the clear aside) of a frame.
//
//   build/bench/engine/render/engine_render_bench

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

void BuildSprites(World& world, int count) {
    const std::string dir = std::string(MQ_SOURCE_DIR) + "/assets/sprites/";
    std::vector<std::shared_ptr<Sprite>> sprites;
    // An atlas that does not load is skipped, so the scene can still be built with fewer sprites
    // or none.
    for (const char* name : {"items", "enemies", "effects"})
        if (auto atlas = SpriteAtlas::Shared(dir + name + ".json"))
            for (auto& [key, sprite] : atlas->sprites())
                sprites.push_back(sprite);
    auto items = SpriteAtlas::Shared(dir + "items.json");
    auto coins = std::make_shared<AnimatorController>();
    coins->AddState("Spin", items ? items->Clip("coin_spin") : nullptr);
    unsigned seed = 12345;
    // The fixed seed gives the same scene on every run. The argument must not be zero, since it is
    // a divisor.
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 8) % static_cast<unsigned>(n));
    };
    for (int i = 0; i < count; ++i) {
        GameObject* o = world.CreateGameObject("Sprite");
        // Gives x from -7 to 6.99, y from -4 to 3.99 and a whole depth from 0 to 9. Braces
        // evaluate their items left to right, so the order of the draws is fixed too.
        o->transform().SetPosition(
            {next(1400) / 100.0f - 7, next(800) / 100.0f - 4, static_cast<float>(next(10))});
        // Every 7th sprite is mirrored and every 11th turned, so every 77th is both.
        if (i % 7 == 0) o->transform().SetLocalScale({-1, 1, 1});
        if (i % 11 == 0) o->transform().SetEulerAngles({0, 0, static_cast<float>(next(360))});
        auto* r = o->AddComponent<SpriteRenderer>();
        // The empty check also keeps next from being called with 0.
        r->sprite = sprites.empty() ? nullptr : sprites[next(static_cast<int>(sprites.size()))];
        r->sortingOrder = next(3);
        if (i % 10 == 0) o->AddComponent<Animator>()->SetController(coins);
    }
}

// An image and a label each count as one element. Every four passes make five elements, because
// the first also makes a label, so 50 elements take 40 passes.
void BuildUI(World& world, int elements) {
    GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<Canvas>();
    int made = 0;
    for (int i = 0; made < elements; ++i) {
        GameObject* o = world.CreateGameObject("Element", &canvas->transform());
        // Ten to a row: columns step by 125 for a width of 110, rows by 90 for a height of 70, so
        // neighbours do not overlap.
        o->AddComponent<RectTransform>()->Place(
            {0, 1}, {20.0f + (i % 10) * 125, -20.0f - (i / 10) * 90}, {110, 70});
        o->GetComponent<RectTransform>()->pivot = {0, 1};
        auto* image = o->AddComponent<Image>();
        image->color = {0.2f, 0.3f + (i % 5) * 0.1f, 0.6f, 0.8f};
        ++made;
        // The second test stops the label from taking the total past the requested count.
        if (i % 4 == 0 && made < elements) {
            o->AddComponent<Button>();
            GameObject* label = world.CreateGameObject("Label", &o->transform());
            label->AddComponent<RectTransform>()->Stretch();
            label->AddComponent<Text>()->text = "Button " + std::to_string(i);
            ++made;
        } else if (i % 4 == 1) {
            image->type = Image::Type::Filled;
            image->fillAmount = 0.65f;
        }
    }
}

// Builds everything afresh on each call, and the library may call it more than once per benchmark.
// Time and input are global, so they are reset first to give each call the same start.
void FrameOf(benchmark::State& state, int sprites, int uiElements) {
    Log::SetEchoToStderr(false);
    Time::Reset();
    Input::Reset();
    auto display = Display::Create({.width = 1280, .height = 720, .headless = true});
    if (!display) {
        state.SkipWithError("no display");
        // Leaves before display is used, since it is empty here.
        return;
    }
    // Declared after display and therefore destroyed before it, so the display still exists while
    // the world's objects are torn down.
    World world;
    GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    BuildSprites(world, sprites);
    if (uiElements > 0) BuildUI(world, uiElements);
    for (int i = 0; i < 10; ++i) {  // warm: uploads, text, first-frame starts
        Input::BeginFrame();
        world.Frame(1.0f / 60.0f);
        display->RenderFrame(world);
    }
    long allocations = 0, frames = 0;
    bench::StartCountingAllocations();
    for (auto _ : state) {
        // Takes the difference around the frame's own work, so allocations made elsewhere while
        // counting is on are left out.
        long before = bench::CountedAllocations();
        Input::BeginFrame();
        world.Frame(1.0f / 60.0f);
        display->RenderFrame(world);
        allocations += bench::CountedAllocations() - before;
        ++frames;
    }
    bench::StopCountingAllocations();
    // This and the paint figures below describe the last frame drawn, not an average over the run.
    state.counters["drawn"] = static_cast<double>(display->lastDrawCount());
    const PaintStats& paint = display->lastPaintStats();
    state.counters["draw_calls"] = static_cast<double>(paint.drawCalls);
    // Screens' worth of pixels the copies filled, the clear aside.
    state.counters["overdraw"] = paint.pixelsFilled / (1280.0 * 720.0);
    // Averages over the frames counted in the loop, so the ten warm-up frames do not weigh in.
    state.counters["allocs/frame"] = bench::AllocationsPer(allocations, frames);
}

void BM_Frame_2000Sprites_50UI(benchmark::State& state) {
    FrameOf(state, 2000, 50);
}
void BM_Frame_2000Sprites(benchmark::State& state) {
    // With no UI elements not even the canvas is created, so the difference from the 50-element
    // run shows what the UI costs.
    FrameOf(state, 2000, 0);
}
BENCHMARK(BM_Frame_2000Sprites_50UI)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
