#pragma once

#include "engine/core/Component.h"

namespace engine {

// World-space edges the camera-follow component keeps its view inside (the view's left edge
// never goes left of leftBoundary, and so on). Each edge applies only while switched on; the
// scene switches them on, the level code writes the values.
class CameraNumericBoundaries : public Component {
public:
    bool useLeftBoundary = false;
    float leftBoundary = -10;
    bool useRightBoundary = false;
    float rightBoundary = 10;
    bool useTopBoundary = false;
    float topBoundary = 10;
    bool useBottomBoundary = false;
    float bottomBoundary = -10;
};

}  // namespace engine
