#include "engine/render/Display.h"

#include <SDL_image.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Timings.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectRendering.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {
namespace {
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
}  // namespace

std::unique_ptr<Display> Display::Create(const DisplayConfig& config) {
    std::unique_ptr<Display> display(new Display());
    int w = std::max(config.width, 1), h = std::max(config.height, 1);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // A window draws every picture at once; a headless run may never draw one.
    Texture::SetDecodeOnDemand(config.headless && !Timings::enabled());
    if (config.headless) {
        display->CreateOffscreen(w, h);
        // A run that times its frames draws them: its canvas is made before the clock runs.
        if (Timings::enabled() && !display->EnsureRenderer()) return nullptr;
        return display;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Cannot start video: ") + SDL_GetError());
        return nullptr;
    }
    display->ownsVideo_ = true;
    // A full-screen window starts at the desktop's size: a window manager that keeps the window
    // at its requested size (or none at all) then still shows a window of the size SDL reports
    // and the layout uses, instead of a corner of a larger layout.
    SDL_DisplayMode desktop;
    if (config.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0 && desktop.w > 0 &&
        desktop.h > 0) {
        w = desktop.w;
        h = desktop.h;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    display->window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!display->window_) {
        Log::Error(std::string("Cannot open the window: ") + SDL_GetError());
        return nullptr;
    }
    display->fullscreen_ = config.fullscreen;
    // A renderer named in SDL_RENDER_DRIVER is SDL's to pick, as before.
    const bool software = config.softwareRenderer ||
                          (!config.acceleratedRenderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
                           !GpuRenderingLikely(display->window_));
    // The software renderer draws into the window's own pixels (X11 shared memory); by default
    // SDL would put those behind a GL texture, which brings back the GL start-up it avoids.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 rflags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (config.vsync && !software) rflags |= SDL_RENDERER_PRESENTVSYNC;
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, rflags);
    if (!display->renderer_ && !software)
        display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!display->renderer_) {
        Log::Error(std::string("Cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    Texture::SetUploadOnLoad(display->renderer_);
    // The window's pixels are cleared now, while the game starts: SDL's software renderer
    // draws into shared memory that is only mapped, and the first frame to touch it would pay
    // for it page by page (about 2.5 ms of the first level's frame when that is the first).
    SDL_SetRenderDrawColor(display->renderer_, 0, 0, 0, 255);
    SDL_RenderClear(display->renderer_);
    SDL_RenderFlush(display->renderer_);
    display->SyncScreenSize();
    return display;
}

Display::~Display() {
    DestroyRenderer();
    if (window_) SDL_DestroyWindow(window_);
    if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::CreateOffscreen(int width, int height) {
    DestroyRenderer();
    // The surface itself waits for the first frame that is drawn: most headless runs draw
    // none (no screenshot, no timing), and its pixels are the largest block they would hold.
    offscreenWidth_ = width;
    offscreenHeight_ = height;
    Screen::width = width;
    Screen::height = height;
    return true;
}

bool Display::EnsureRenderer() {
    if (renderer_) return true;
    if (window_ || offscreenWidth_ <= 0) return false;
    // The format of a desktop window's pixels: blending into a surface without an alpha channel
    // takes SDL's fast blitters (a drawn 1_1 frame in about 60% of the time it took with one),
    // and the headless picture is made as a window's is. Screenshots read it back as RGBA.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, offscreenWidth_, offscreenHeight_, 32,
                                              SDL_PIXELFORMAT_XRGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Cannot create the offscreen display: ") + SDL_GetError());
        if (surface_) SDL_FreeSurface(surface_);
        surface_ = nullptr;
        offscreenWidth_ = offscreenHeight_ = 0;  // said once
        return false;
    }
    Texture::SetUploadOnLoad(renderer_);
    SyncScreenSize();
    return true;
}

void Display::DestroyRenderer() {
    if (renderer_) {
        Texture::ReleaseUploads(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    renderer_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Display::SyncScreenSize() {
    int w = 0, h = 0;
    if (renderer_ && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0) {
        Screen::width = w;
        Screen::height = h;
    }
}

bool Display::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SyncScreenSize();
        return true;
    }
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        SDL_Keycode key = event.key.keysym.sym;
        bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
        if (key == SDLK_F11 || (alt && key == SDLK_RETURN)) {
            SetFullscreen(!fullscreen_);
            return true;
        }
    }
    return false;
}

void Display::SetFullscreen(bool fullscreen) {
    if (!window_) return;
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    fullscreen_ = fullscreen;
    SyncScreenSize();
}

SDL_Point Display::WindowSize() const {
    SDL_Point size{Screen::width, Screen::height};
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

void Display::Resize(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (window_) {
        SDL_SetWindowSize(window_, width, height);
        SyncScreenSize();
    } else {
        CreateOffscreen(width, height);
    }
}

void Display::RenderFrame(World& world) {
    if (!EnsureRenderer()) return;
    DrawWorld(world);
    SDL_RenderPresent(renderer_);
    Timings::Presented();
}

void Display::DrawWorld(World& world) {
    if (!EnsureRenderer()) return;
    SyncScreenSize();
    auto& registry = world.System<RenderRegistry>();
    cameras_.assign(registry.cameras().begin(), registry.cameras().end());
    // Insertion sort: stable like std::stable_sort, without its scratch buffer.
    for (size_t i = 1; i < cameras_.size(); ++i)
        for (size_t j = i; j > 0 && cameras_[j]->depth < cameras_[j - 1]->depth; --j)
            std::swap(cameras_[j], cameras_[j - 1]);
    Color clear = cameras_.empty() ? Color::Black() : cameras_.front()->backgroundColor;
    SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    lastDrawCount_ = 0;
    paintStats_ = {};
    for (const Camera* camera : cameras_)
        DrawCamera(world, *camera);
    Timings::Step("world drawn");
    Painter painter(renderer_, Screen::width, Screen::height, &paintStats_);
    registry.DrawOverlays(painter);
    Timings::Step("interface drawn");
}

void Display::DrawCamera(World& world, const Camera& camera) {
    View view;
    Vec3 p = camera.transform().position();
    view.center = {p.x, p.y};
    view.width = static_cast<float>(Screen::width);
    view.height = static_cast<float>(Screen::height);
    view.pixelsPerUnit = camera.PixelsPerUnit();
    list_.Clear();
    for (const Renderer* r : world.System<RenderRegistry>().renderers())
        r->Collect(view, list_);
    list_.Sort();
    Painter painter(renderer_, Screen::width, Screen::height, &paintStats_);
    list_.Submit(painter);
    lastDrawCount_ += list_.size();
}

SDL_Surface* Display::Capture(World& world) {
    if (!EnsureRenderer()) return nullptr;
    DrawWorld(world);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) {
        Log::Error(std::string("Screenshot: ") + SDL_GetError());
        return nullptr;
    }
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels,
                             shot->pitch) != 0) {
        Log::Error(std::string("Screenshot: cannot read the frame: ") + SDL_GetError());
        SDL_FreeSurface(shot);
        return nullptr;
    }
    return shot;
}

bool Display::SaveScreenshot(World& world, const std::string& path) {
    SDL_Surface* shot = Capture(world);
    if (!shot) return false;
    bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Error("Screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

}  // namespace engine
