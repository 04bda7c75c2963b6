/*
 * Runs the game frame by frame: each Step opens the modules' frame, drains SDL's event queue,
 * steps the world and closes the modules' frame. Run and RunFrames both call Init first, then
 * repeat Step while running_ holds; they differ in where the frame time comes from and in whether
 * real time is waited out. The constructor only sets process-wide hooks and folders, leaving SDL,
 * the settings store and the modules to Init. Shutdown, called by the destructor, takes them down
 * again.
 */
#include "engine/app/Application.h"

#include <SDL.h>

#include <algorithm>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"

namespace engine {
namespace {
Application* gInstance = nullptr;
}

Application::Application(AppConfig config) : config_(std::move(config)) {
    gInstance = this;
    // Must be in place before Init, which opens the settings store under this folder.
    if (!config_.userDataFolder.empty()) Platform::SetUserDataFolder(config_.userDataFolder);
    if (config_.headless)
        Platform::SetOpenUrlHook([](std::string_view url) {
            Log::Debug("Link not opened in a headless run: " + std::string(url));
        });
}

Application::~Application() {
    Shutdown();
    // A later Application may have taken the pointer over, so only the one it still names clears
    // it.
    if (gInstance == this) gInstance = nullptr;
}

Application* Application::Instance() {
    return gInstance;
}

void Application::AddModule(std::unique_ptr<AppModule> module) {
    AppModule* raw = module.get();
    modules_.push_back(std::move(module));
    // A module added before Init is started by Init's loop; one added later has missed that loop
    // and starts here.
    if (initialised_) raw->Init(*this);
}

void Application::Init() {
    if (initialised_) return;
    // Set before the work, so a module that calls Initialise from its own Init returns at once
    // instead of starting everything again.
    initialised_ = true;
    Platform::KeepFreedLargeBlocks();
    if (config_.headless) {
        // The final 0 keeps a value already in the environment, so a driver chosen there wins over
        // the dummy one. SDL reads these when video or audio starts, hence before the modules.
        SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
        Log::Error(std::string("SDL could not start its event loop: ") + SDL_GetError());
    if (config_.bindSettings)
        Settings::Bind(SettingsStore::Open(Platform::UserDataFolder() / "settings.db"));
    // Modules come last, so the settings store is already bound when they start.
    for (auto& m : modules_)
        m->Init(*this);
}

void Application::Shutdown() {
    if (!initialised_) return;
    // The world hears about the quit while the modules still exist; then they stop in reverse
    // order of adding, each before those added ahead of it.
    world_.ApplicationQuit();
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it)
        (*it)->Shutdown();
    modules_.clear();
    SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    initialised_ = false;
}

void Application::SetPaused(bool paused) {
    // Minimising a window can report both a minimise and a loss of focus; dropping repeats turns
    // that into one notification.
    if (paused == paused_) return;
    paused_ = paused;
    for (auto& m : modules_)
        m->OnPause(paused);
    world_.ApplicationPause(paused);
}

void Application::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                // Only clears the flag: the remaining events and the rest of this frame still run
                // before the loop ends.
                running_ = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                // On a desktop, leaving the window is what going to the background is on a phone.
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    SetPaused(false);
                break;
            default:
                break;
        }
        // Modules see the event after the switch, so OnPause reaches them before the window event
        // that caused it.
        for (auto& m : modules_)
            m->HandleEvent(event);
    }
}

void Application::Step(float frameTime) {
    for (auto& m : modules_)
        m->BeginFrame();
    PumpEvents();
    // Runs after the real events, so scripted input is in place just before the world reads it.
    if (beforeFrame) beforeFrame(frame_);
    world_.Frame(frameTime);
    for (auto& m : modules_)
        m->EndFrame();
    // Gets the same number as beforeFrame, because frame_ rises only afterwards. With maxFrames 3,
    // frames 0, 1 and 2 run, then frame_ is 3 and the loop stops.
    if (afterFrame) afterFrame(frame_);
    ++frame_;
    elapsed_ += frameTime;
    if (config_.maxFrames > 0 && frame_ >= config_.maxFrames) running_ = false;
    // The small allowance counts a sum that rounding left a hair under the limit as having reached
    // it, which avoids one extra frame.
    if (config_.maxSeconds > 0 && elapsed_ + 1e-9 >= config_.maxSeconds) running_ = false;
}

void Application::RunFrames(long frames) {
    Init();
    running_ = true;
    // Quit or a configured limit ends the run early. frame_ and elapsed_ carry on from earlier
    // calls, so the limits cover the total. The clock is not measured here, even with a window.
    for (long i = 0; i < frames && running_; ++i)
        Step(frameTimeOf        ? frameTimeOf(frame_)
             : config_.headless ? config_.headlessFrameTime
                                : 1.0f / 60.0f);
}

int Application::Run() {
    Init();
    running_ = true;
    if (config_.headless) {
        while (running_)
            Step(frameTimeOf ? frameTimeOf(frame_) : config_.headlessFrameTime);
        return 0;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float frameTime = 1.0f / 60.0f;
    while (running_) {
        Uint64 start = SDL_GetPerformanceCounter();
        Step(frameTimeOf ? frameTimeOf(frame_) : frameTime);
        // Hold the target frame rate; the remainder of the frame is slept, not spun.
        int target = std::max(Time::targetFrameRate, 1);
        // A target of 0 or less was raised to 1 above, so this cannot divide by zero.
        double budget = 1.0 / target;
        double used = (SDL_GetPerformanceCounter() - start) / frequency;
        // At a target of 60 the budget is about 16.67 ms; a step that used 5 ms leaves 11.67, cut
        // to an 11 ms sleep.
        if (used < budget) SDL_Delay(static_cast<Uint32>((budget - used) * 1000.0));
        Uint64 now = SDL_GetPerformanceCounter();
        // Measured from the end of one pass to the end of the next, so it includes the sleep; the
        // next Step receives it.
        frameTime = static_cast<float>((now - last) / frequency);
        last = now;
    }
    return 0;
}

}  // namespace engine
