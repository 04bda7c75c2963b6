/*
 * Turns a time in seconds into the sprite and position a clip shows then, keeping no playback
 * state, so the caller owns the clock.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
const std::shared_ptr<Sprite> kNoFrame;
}

float AnimationClip::Length() const {
    float length = fps > 0 ? static_cast<float>(frames.size()) / fps : 0;
    if (!positionKeys.empty()) length = std::max(length, positionKeys.back().time);
    for (const Event& e : events)
        length = std::max(length, e.time);
    return length;
}

const std::shared_ptr<Sprite>& AnimationClip::FrameAt(float time) const {
    if (frames.empty()) return kNoFrame;
    int count = static_cast<int>(frames.size());
    // The small bias absorbs float error at a frame boundary: a product of 2.99995 still floors to
    // frame 3, not 2.
    int index = fps > 0 ? static_cast<int>(std::floor(time * fps + 1e-4f)) : 0;
    // % keeps the sign of its left side, hence the second one: with 4 frames, index -1 becomes 3.
    index = loop ? ((index % count) + count) % count : std::clamp(index, 0, count - 1);
    return frames[index];
}

Vec3 AnimationClip::PositionAt(float time) const {
    if (positionKeys.empty()) return {};
    float length = Length();
    // Wraps at the clip's whole length, so keys that end early hold their last position until the
    // loop restarts.
    if (loop && length > 0) time = std::fmod(std::max(time, 0.0f), length);
    if (time <= positionKeys.front().time) return positionKeys.front().localPosition;
    for (size_t i = 1; i < positionKeys.size(); ++i) {
        const PositionKey& b = positionKeys[i];
        if (time > b.time) continue;
        const PositionKey& a = positionKeys[i - 1];
        float span = b.time - a.time;
        float t = span > 0 ? (time - a.time) / span : 1;
        return a.localPosition + (b.localPosition - a.localPosition) * t;
    }
    return positionKeys.back().localPosition;
}

}  // namespace engine
