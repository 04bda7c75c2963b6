#pragma once

// The display: the game's window (or, headless, an offscreen surface) and the drawing of a frame.
//
// How the application uses it, once per frame after World::Frame:
//
//   auto display = engine::Display::Create({.width = 1280, .height = 720, .headless = false});
//   while (running) {
//       while (SDL_PollEvent(&e)) display->HandleEvent(e);  // resize, F11 / Alt+Enter
//       ... poll input, let the UI handle pointers (engine/ui UISystem), world.Frame(dt) ...
//       display->RenderFrame(world);   // cameras' renderers, then the UI canvases, then present
//   }
//   display->SaveScreenshot(world, "shot.png");  // any time; draws the current state to a PNG
//
// Headless (config.headless, for tests, the bot and benchmarks) draws with SDL's software
// renderer into a surface: no window and no video driver is needed, and pixels are exact.
// The display keeps engine::Screen at the size it draws, which cameras and the UI read.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/AssetCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"

namespace engine {

class World;
class Camera;

struct DisplayConfig {
    int width = 1280, height = 720;
    std::string title = "Mirelo's Quest";
    bool headless = false;
    bool fullscreen = false;
    bool vsync = true;
    // A window draws with the GPU renderer where GL runs on a graphics card and with SDL's
    // software renderer where it would not (see GpuRenderingLikely); these pin one or the other.
    bool softwareRenderer = false;
    bool acceleratedRenderer = false;
};

class Display {
public:
    // Null, with the SDL error in the log, when neither window nor surface can be made.
    static std::unique_ptr<Display> Create(const DisplayConfig& config);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Window size changes and the fullscreen keys (F11, Alt+Enter); true when it used the event.
    bool HandleEvent(const SDL_Event& event);
    void SetFullscreen(bool fullscreen);
    bool fullscreen() const { return fullscreen_; }
    // Window pixels, the space pointer positions are in.
    SDL_Point WindowSize() const;
    // Resizes the window or the offscreen surface.
    void Resize(int width, int height);

    // Draws every camera's renderers (lowest depth first; it clears to its background colour),
    // then the overlays (UI), and shows the result.
    void RenderFrame(World& world);
    // Draws the current state and returns it as an RGBA32 surface (caller frees); null on error.
    SDL_Surface* Capture(World& world);
    // Capture, written as a PNG. False, with a logged reason, when it could not be written.
    bool SaveScreenshot(World& world, const std::string& path);

    bool headless() const { return !window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    size_t lastDrawCount() const { return lastDrawCount_; }  // world quads of the last frame
    // The last frame's draw calls, pixels filled (the clear aside) and copies left out.
    const PaintStats& lastPaintStats() const { return paintStats_; }

private:
    Display() = default;
    bool CreateOffscreen(int width, int height);
    // The renderer, made now for an offscreen display that has not drawn yet; false without.
    bool EnsureRenderer();
    void DestroyRenderer();
    void DrawWorld(World& world);
    void DrawCamera(World& world, const Camera& camera);
    void SyncScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target, made at its first drawn frame
    int offscreenWidth_ = 0, offscreenHeight_ = 0;
    SDL_Renderer* renderer_ = nullptr;
    bool fullscreen_ = false;
    bool ownsVideo_ = false;
    DrawList list_;
    std::vector<Camera*> cameras_;
    size_t lastDrawCount_ = 0;
    PaintStats paintStats_;
    // Pictures and atlases of the run, kept across scene loads; freed after the renderer.
    AssetCache assets_{true};
};

}  // namespace engine
