#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The root of a screen-space UI tree. Its rectangle is the reference resolution grown on the
// longer side to the screen's aspect ratio, so a 1280 × 720 layout fits any landscape screen
// without stretching. Canvases draw in increasing sortingOrder (the HUD under the panels under
// the popups); pointers go to the highest canvas first.
class Canvas : public Behaviour {
public:
    int sortingOrder = 0;
    Vec2 referenceResolution{1280, 720};

    // Screen pixels per canvas unit for a screen of this size.
    float ScaleFactor(int screenWidth, int screenHeight) const;
    // Canvas units of the whole screen.
    Vec2 Size(int screenWidth, int screenHeight) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
