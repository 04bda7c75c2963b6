#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// An orthographic camera looking down the z axis at the x/y plane, in world units. The view is
// 2 × orthographicSize tall and as wide as the screen's aspect ratio makes it.
class Camera : public Behaviour {
public:
    float orthographicSize = 3.6f;  // half the view height: 7.2 units (720 px at 100 px a unit)
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    int depth = 0;  // cameras draw in increasing depth; the lowest one clears the screen

    // The enabled camera on an active object tagged "MainCamera", else the first enabled camera;
    // null when there is none.
    static Camera* main();

    float HalfHeight() const { return orthographicSize; }
    float HalfWidth() const;  // orthographicSize × screen width ÷ screen height
    // Screen pixels per world unit at the current screen size.
    float PixelsPerUnit() const;
    // Window pixels (y down, origin top-left) from a world point and back (z is ignored/kept 0).
    Vec2 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec2 pixel) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace engine
