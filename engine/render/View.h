#pragma once

#include "engine/core/Math.h"

namespace engine {

// How one camera maps world units to screen pixels for the frame being drawn.
struct View {
    Vec2 center;                       // world point at the middle of the screen
    float pixelsPerUnit = 100;         // screen pixels per world unit
    float width = 1280, height = 720;  // screen pixels

    Vec2 ToScreen(Vec2 world) const {
        return {(world.x - center.x) * pixelsPerUnit + width * 0.5f,
                height * 0.5f - (world.y - center.y) * pixelsPerUnit};
    }
    Vec2 ToWorld(Vec2 pixel) const {
        return {(pixel.x - width * 0.5f) / pixelsPerUnit + center.x,
                (height * 0.5f - pixel.y) / pixelsPerUnit + center.y};
    }
};

}  // namespace engine
