#pragma once

#include <SDL.h>

namespace engine {

class Application;

// A piece of the platform layer driven by the main loop: the display, input, audio. The
// application calls these in this order every frame: BeginFrame, HandleEvent for each event,
// (the world's frame), EndFrame.
class AppModule {
public:
    virtual ~AppModule() = default;
    virtual void Init(Application& app) {}
    virtual void BeginFrame() {}
    virtual void HandleEvent(const SDL_Event& event) {}
    virtual void EndFrame() {}
    // The application went to the background (true) or came back (false).
    virtual void OnPause(bool paused) {}
    virtual void Shutdown() {}
};

}  // namespace engine
