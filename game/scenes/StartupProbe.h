#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

// Times a start-up for the start-up benchmark (MQ_STARTUP_PROBE=<file>): once the main menu's
// first frame has been drawn it writes "<menu> <pause>" to the file and ends the run. <menu> is
// the steady clock (nanoseconds, shared by every process of the machine) at that moment;
// <pause> the nanoseconds the start-up bar spent resting at full (DelayAfterLoad), measured to
// the frame. Kept across scene loads.
class StartupProbe : public engine::Behaviour {
public:
    static constexpr const char* kEnvironment = "MQ_STARTUP_PROBE";
    // Adds the probe to the run when the environment asks for it.
    static void AddIfAsked();

    std::string file;

protected:
    void Update() override;

private:
    using Clock = std::chrono::steady_clock;
    void WatchThePause();
    std::optional<Clock::time_point> pauseStart_, pauseEnd_;
    int menuFrames_ = 0;
};

}  // namespace game
