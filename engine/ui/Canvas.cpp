/*
 * Converts screen sizes to canvas units and registers the canvas with the UI system while it is
 * enabled.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace engine {

float Canvas::ScaleFactor(int screenWidth, int screenHeight) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // The smaller ratio lets the whole reference fit: a 1600 × 720 screen gives min(1.25, 1) = 1,
    // so Size is 1600 × 720.
    float s = std::min(screenWidth / referenceResolution.x, screenHeight / referenceResolution.y);
    // The fallback keeps Size from dividing by zero.
    return s > 0 ? s : 1;
}

Vec2 Canvas::Size(int screenWidth, int screenHeight) const {
    float s = ScaleFactor(screenWidth, screenHeight);
    return {screenWidth / s, screenHeight / s};
}

void Canvas::OnEnable() {
    world().System<UISystem>().Add(this);
}

void Canvas::OnDisable() {
    world().System<UISystem>().Remove(this);
}

void Canvas::OnDestroy() {
    world().System<UISystem>().Remove(this);
}

}  // namespace engine
