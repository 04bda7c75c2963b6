#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/InputEvent.h"
#include "game/scenes/RecentReplay.h"
#include "game/scenes/ReplayPlayer.h"
#include "game/scenes/ReplayRecorder.h"

namespace engine {
class Application;
}

namespace game {

struct RunOptions;

// What a run does with replays: records itself (--record), plays one back (--replay), and in a
// window keeps the last minute for F9. The driver calls these at the moments below.
class ReplaySession {
public:
    ReplaySession() = default;
    ~ReplaySession();  // removes the replay's own settings folder, once the store is closed
    ReplaySession(const ReplaySession&) = delete;
    ReplaySession& operator=(const ReplaySession&) = delete;

    // Before the application exists: reads the replay and fits the options to it (seed, screen,
    // ads, level, frames, a settings folder holding the store the recording began with). False,
    // with one line in `error`, for a replay that cannot be played.
    bool Prepare(RunOptions& options, std::string& error);
    // Once the store is open and the scenes are registered, before the first scene loads: starts
    // the recording (with a copy of the store beside it) and the F9 keeper. `level` is what the
    // run goes straight into, if anything. False with the reason.
    bool Start(engine::Application& app, const RunOptions& options, const std::string& level,
               std::string& error);
    void BeforeFrame(long frame);
    void AfterFrame(long frame);

    bool replaying() const { return player_.has_value(); }
    // The recorded frame time of `frame` (replaying only).
    float FrameTime(long frame) const { return player_->FrameTime(frame); }

private:
    void Observe(const engine::InputEvent& event);
    void SaveRecent();

    engine::Application* app_ = nullptr;
    std::optional<ReplayPlayer> player_;
    ReplayRecorder recorder_;
    std::unique_ptr<RecentReplay> recent_;
    std::filesystem::path ownSettingsFolder_;  // made for the replay, removed at the end
    ReplayHeader baseHeader_;                  // what every replay of this run starts from
    bool levelOpened_ = false;                 // a level was built during this frame
    bool paused_ = false;  // the app was in the background at the end of the last frame
};

}  // namespace game
