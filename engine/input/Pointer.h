#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Identifies one press of a pointer from the frame it goes down until the frame after it comes
// up. Every press gets a new id (the mouse too), so ids are never reused within a run.
using PointerId = uint32_t;

// Where a pointer is in its press this frame. Each phase lasts exactly one frame except Held.
enum class PointerPhase : uint8_t {
    Pressed,   // went down this frame
    Held,      // down since an earlier frame (moving or not)
    Released,  // came up this frame; gone on the next
};

enum class PointerSource : uint8_t { Mouse, Touch, Script };

// One active mouse button, finger or scripted pointer.
struct Pointer {
    PointerId id = 0;
    Vec2 position;       // window pixels, origin top-left, y down; the latest position
    Vec2 pressPosition;  // where it went down
    PointerPhase phase = PointerPhase::Pressed;
    PointerSource source = PointerSource::Mouse;

    bool pressed() const { return phase == PointerPhase::Pressed; }
    bool released() const { return phase == PointerPhase::Released; }
};

}  // namespace engine
