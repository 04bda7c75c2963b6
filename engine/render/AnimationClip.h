#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// A timeline played by an animator state: sprite frames at a fixed rate, optional position keys
// and events that call a method of the object's components by name.
struct AnimationClip {
    struct Event {
        float time = 0;      // seconds from the clip start
        std::string method;  // a name registered with Behaviour::RegisterMessage
    };
    struct PositionKey {
        float time = 0;
        Vec3 localPosition;
    };

    std::string name;
    std::vector<std::shared_ptr<Sprite>> frames;
    float fps = 10;
    bool loop = true;
    std::vector<PositionKey> positionKeys;  // sorted by time; linear in between
    std::string positionPath;  // child (by name, '/'-separated) the keys move; empty: the object
    std::vector<Event> events;

    // Seconds: the frames' span, or the last key or event if later.
    float Length() const;
    // The frame shown at `time` (clamped, or wrapped for a looping clip); null without frames.
    const std::shared_ptr<Sprite>& FrameAt(float time) const;
    // Interpolated local position at `time` (same wrap rule); only meaningful with keys.
    Vec3 PositionAt(float time) const;
};

}  // namespace engine
