// The presentation sandbox: the demo scene in a window (or headless), optionally saving a
// screenshot.
//
//   mq_demo                          a window; F11 toggles fullscreen, F12 saves demo.png
//   mq_demo --headless --frames 30 --screenshot shot.png
//   mq_demo --frames 60 --screenshot shot.png   (with a window, e.g. under xvfb-run)

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "tools/demo/DemoScene.h"

namespace {

struct Options {
    bool headless = false;
    long frames = 0;  // 0: until the window closes
    std::string screenshot;
    int width = 1280, height = 720;
};

// Fills o from the arguments and returns false at the first one it can't use, which main turns
// into exit code 2.
bool Parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // An option that lacks its value falls through to the usage branch: a trailing "--frames"
        // is rejected instead of reading past argv.
        bool more = i + 1 < argc;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--frames" && more)
            o.frames = std::atol(argv[++i]);
        else if (a == "--screenshot" && more)
            o.screenshot = argv[++i];
        else if (a == "--size" && i + 2 < argc) {
            o.width = std::atoi(argv[++i]);
            o.height = std::atoi(argv[++i]);
        } else {
            SDL_Log(
                "usage: mq_demo [--headless] [--frames N] [--screenshot file.png] [--size W H]");
            return false;
        }
    }
    // A headless run has no window to close, so a count of 0, which is also what atol gives for
    // text that isn't a number, becomes one frame.
    if (o.headless && o.frames <= 0) o.frames = 1;
    return true;
}

// Drains the event queue once a frame. Returns false on quit, leaving later events unread; F12
// still reaches both handlers after its screenshot.
bool Pump(engine::Display& display, engine::World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) return false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12)
            display.SaveScreenshot(world, "demo.png");
        display.HandleEvent(e);
        engine::Input::HandleEvent(e);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) return 2;
    if (SDL_Init(SDL_INIT_EVENTS) != 0) return 1;
    auto display = engine::Display::Create(
        {.width = options.width, .height = options.height, .headless = options.headless});
    if (!display) return 1;
    engine::Input::SetWindowSize(options.width, options.height);
    engine::World world;
    auto scene = demo::BuildDemoScene(world);
    // Read after the scene is built, so build time doesn't count in the first dt.
    Uint64 last = SDL_GetPerformanceCounter();
    for (long frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine::Input::BeginFrame();
        if (!Pump(*display, world)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        // Headless time advances by a fixed step, whatever the machine's speed: 30 frames make 0.5
        // s of scene time.
        float dt = options.headless
                       ? 1.0f / 60.0f
                       : static_cast<float>(now - last) / SDL_GetPerformanceFrequency();
        last = now;
        world.Frame(dt);
        display->RenderFrame(world);
        if (!options.headless) SDL_Delay(1);
    }
    int code = 0;
    // Runs after a quit as well as after the last frame; a failed save makes the exit code 1.
    if (!options.screenshot.empty() && !display->SaveScreenshot(world, options.screenshot))
        code = 1;
    // Released by hand because the local would otherwise outlive SDL_Quit.
    display.reset();
    SDL_Quit();
    return code;
}
