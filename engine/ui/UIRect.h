#pragma once

#include "engine/core/Math.h"

namespace engine {

// A rectangle in canvas units: origin at the canvas's bottom-left, y up (the reference layout is
// 1280 × 720 of these, stretched on the longer side to fit the screen's aspect ratio).
struct UIRect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace engine
