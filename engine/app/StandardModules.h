#pragma once

#include <memory>

#include "engine/app/AppModule.h"
#include "engine/render/Display.h"

namespace engine {

// The display: a window, or headless an offscreen surface that screenshots still work on.
class DisplayModule : public AppModule {
public:
    void Init(Application& app) override;
    void HandleEvent(const SDL_Event& event) override;
    void EndFrame() override;
    void Shutdown() override { display_.reset(); }

    Display* display() const { return display_.get(); }
    // Draws the current state to a PNG; false (logged) when there is no display or it failed.
    bool SaveScreenshot(const std::string& path);

private:
    Application* app_ = nullptr;
    std::unique_ptr<Display> display_;
};

// Keyboard, pointers and game controllers (engine::Input).
class InputModule : public AppModule {
public:
    void Init(Application& app) override;
    void BeginFrame() override;
    void HandleEvent(const SDL_Event& event) override;
    void Shutdown() override;
};

// Sound: the mixer, or the silent recording device when headless or without a sound device.
// In a window the device opens at the start of the second frame, once the first is on screen.
class AudioModule : public AppModule {
public:
    void Init(Application& app) override;
    void BeginFrame() override;
    void OnPause(bool paused) override;

private:
    Application* app_ = nullptr;
    bool deviceOpen_ = false;
};

// Adds the three in the order the frame needs them (input first, display last).
void AddStandardModules(Application& app);

}  // namespace engine
