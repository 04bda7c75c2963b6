#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/input/InputEvent.h"
#include "game/scenes/ReplayFile.h"

namespace game {

// Writes a run as a replay while it plays. Each frame's lines reach the file in one write,
// flushed, as the frame ends, so a killed or crashed run leaves a replay of every frame before
// the one it died in.
class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // Creates `file` (replacing one there) and writes the header; false with the reason.
    bool Open(const std::filesystem::path& file, const ReplayHeader& header, std::string& error);
    bool IsOpen() const { return file_ != nullptr; }

    // An input change of the current frame, as the input path reported it (window pixels).
    void Observe(const engine::InputEvent& event);
    // The app went to the background (true) or came back during the current frame.
    void ObservePause(bool paused) { frame_.paused = paused; }
    // The current frame is over; it lasted `frameTime` seconds.
    void EndFrame(float frameTime);

    long frames() const { return number_; }

private:
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    ReplayFrame frame_;
    long number_ = 0;
};

// An input change as a replay stores it, on a screen of the given size in pixels.
ReplayEvent ToReplayEvent(const engine::InputEvent& event, int width, int height);

}  // namespace game
