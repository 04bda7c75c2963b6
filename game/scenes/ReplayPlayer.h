#pragma once

#include "game/scenes/ReplayFile.h"

namespace game {

// Plays a replay back: before each frame its recorded input goes through the input path as the
// devices and scripts sent it, and the frame steps the recorded frame time.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay) : replay_(std::move(replay)) {}

    const ReplayHeader& header() const { return replay_.header; }
    long frames() const { return static_cast<long>(replay_.frames.size()); }
    // The recorded frame time of `frame`; past the end, the last one.
    float FrameTime(long frame) const;
    // Applies the input of `frame` on a screen of this size in pixels.
    void Apply(long frame, int width, int height) const;
    // Whether the app went to the background (true) or came back as `frame` began.
    std::optional<bool> Paused(long frame) const {
        return frame >= 0 && frame < frames() ? replay_.frames[static_cast<size_t>(frame)].paused
                                              : std::nullopt;
    }

private:
    Replay replay_;
};

}  // namespace game
