#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Painter;

// Where a graphic is drawn this frame: its rectangle in screen pixels and the canvas scale.
struct UIDrawArea {
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, origin top-left
    float scale = 1;                            // screen pixels per canvas unit
    float angle = 0;  // degrees counter-clockwise: the objects' z rotations down the tree
    float pivotX = 0, pivotY = 0;  // the point turned about, from the top-left, in pixels
};

// Something visible on a canvas. With raycastTarget on, it takes the pointers that land on it:
// a full-screen panel background is what keeps taps from reaching the HUD under it.
class Graphic : public Behaviour {
public:
    Color color;
    bool raycastTarget = true;
    // Set by the control that owns this graphic (pressed / disabled look); multiplies color.
    Color tint;

    virtual void Draw(Painter& painter, const UIDrawArea& area, float alpha) = 0;

protected:
    Color Final(float alpha) const {
        return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha};
    }
};

}  // namespace engine
