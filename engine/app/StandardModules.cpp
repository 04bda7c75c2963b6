#include "engine/app/StandardModules.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Timings.h"
#include "engine/input/Input.h"

namespace engine {

void DisplayModule::Init(Application& app) {
    app_ = &app;
    const AppConfig& c = app.config();
    display_ = Display::Create({.width = c.width,
                                .height = c.height,
                                .title = c.title,
                                .headless = c.headless,
                                .fullscreen = c.fullscreen});
    if (!display_) {
        Log::Error("No display could be created; the game runs without drawing");
        return;
    }
    SDL_Point size = display_->WindowSize();
    Input::SetWindowSize(size.x, size.y);
}

void DisplayModule::HandleEvent(const SDL_Event& event) {
    if (!display_) return;
    display_->HandleEvent(event);
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_Point size = display_->WindowSize();
        Input::SetWindowSize(size.x, size.y);
    }
}

void DisplayModule::EndFrame() {
    // A scene switched to in this frame shows once it has run a frame (see activeSceneStarted).
    // Headless runs draw only when a screenshot or a timing asks for it: nobody sees the other
    // frames.
    if (!app_->world().scenes().activeSceneStarted()) return;
    if (display_ && (!display_->headless() || Timings::waiting()))
        display_->RenderFrame(app_->world());
}

bool DisplayModule::SaveScreenshot(const std::string& path) {
    if (!display_) {
        Log::Error("No display to take a screenshot of: " + path);
        return false;
    }
    return display_->SaveScreenshot(app_->world(), path);
}

void InputModule::Init(Application& app) {
    Input::Reset();
    if (!app.config().headless) Input::OpenGamepads();
}

void InputModule::BeginFrame() {
    Input::BeginFrame();
}

void InputModule::HandleEvent(const SDL_Event& event) {
    Input::HandleEvent(event);
}

void InputModule::Shutdown() {
    Input::Reset();
}

void AudioModule::Init(Application& app) {
    app_ = &app;
    const bool headless = app.config().headless;
    AudioSystem::SetBackend(headless ? AudioBackend::Silent : AudioBackend::Automatic);
    // A window's sound device opens after the first frame is shown: opening it can stall for a
    // tenth of a second when no sound server answers, and nothing is heard before then anyway.
    AudioSystem::SetDeferredOpen(!headless);
    app.world().System<AudioSystem>();
    AudioSystem::SetDeferredOpen(false);
    deviceOpen_ = headless;
}

void AudioModule::BeginFrame() {
    // Frame 0 was presented at the end of the previous step.
    if (deviceOpen_ || app_->frame() == 0) return;
    deviceOpen_ = true;
    if (auto* audio = app_->world().FindSystem<AudioSystem>()) audio->OpenDevice();
}

void AudioModule::OnPause(bool paused) {
    if (auto* audio = app_->world().FindSystem<AudioSystem>()) audio->SetPaused(paused);
}

void AddStandardModules(Application& app) {
    app.AddModule(std::make_unique<InputModule>());
    app.AddModule(std::make_unique<AudioModule>());
    app.AddModule(std::make_unique<DisplayModule>());
}

}  // namespace engine
