#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/app/AppConfig.h"
#include "engine/app/AppModule.h"
#include "engine/core/World.h"

namespace engine {

// The main loop. With a window it runs on SDL's clock, holding the target frame rate; headless it
// steps a fixed frame time as fast as it can, so runs repeat exactly. Modules (display, input,
// audio) plug in through AppModule.
class Application {
public:
    explicit Application(AppConfig config = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null before construction and after destruction.
    static Application* Instance();

    void AddModule(std::unique_ptr<AppModule> module);
    template <class T>
    T* FindModule() const {
        for (auto& m : modules_)
            if (auto* t = dynamic_cast<T*>(m.get())) return t;
        return nullptr;
    }

    // Runs until Quit, the window closes, or the configured frame/time limit. Returns the exit
    // code.
    int Run();
    // Runs exactly `frames` frames (headless tests and tools); initialises on first use.
    void RunFrames(long frames);
    // Opens the settings store and starts the modules now (Run and RunFrames do it on first use),
    // so scenes can be built against a live display.
    void Initialise() { Init(); }
    void Quit() { running_ = false; }

    // Delivers the pause (true) or resume (false) notification to every active behaviour.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

    World& world() { return world_; }
    const AppConfig& config() const { return config_; }
    long frame() const { return frame_; }

    // Called before every frame's world step with the frame number (scripted input), and after
    // it (screenshots, dumps).
    std::function<void(long frame)> beforeFrame;
    std::function<void(long frame)> afterFrame;
    // When set, gives each frame's frame time in seconds instead of the clock (or the headless
    // fixed step): a replay steps the frame times it recorded.
    std::function<float(long frame)> frameTimeOf;

private:
    void Init();
    void Step(float frameTime);
    void PumpEvents();
    void Shutdown();

    AppConfig config_;
    World world_;
    std::vector<std::unique_ptr<AppModule>> modules_;
    bool initialised_ = false;
    bool running_ = false;
    bool paused_ = false;
    long frame_ = 0;
    double elapsed_ = 0;
};

}  // namespace engine
