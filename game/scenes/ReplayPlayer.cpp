/*
 * Looks up recorded frames by index and sends their events to the input path in recorded order.
 * Pointer positions are kept in canvas units, so a replay converts them to the pixels of its own
 * screen.
 */
#include "game/scenes/ReplayPlayer.h"

#include "engine/input/Input.h"

namespace game {

float ReplayPlayer::FrameTime(long frame) const {
    // Must come before the clamp, whose upper bound would be -1 with no frames. With 100 frames,
    // frame 250 gets the time of frame 99.
    if (replay_.frames.empty()) return 1.0f / 60.0f;
    frame = std::clamp(frame, 0L, frames() - 1);
    return replay_.frames[static_cast<size_t>(frame)].frameTime;
}

void ReplayPlayer::Apply(long frame, int width, int height) const {
    if (frame < 0 || frame >= frames()) return;
    for (const ReplayEvent& event : replay_.frames[static_cast<size_t>(frame)].events) {
        engine::InputEvent input = event.input;
        if (input.kind == engine::InputEvent::Kind::Pointer)
            input.position = CanvasToPixels(event.x, event.y, width, height);
        engine::Input::Apply(input);
    }
}

}  // namespace game
