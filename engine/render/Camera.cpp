/*
 * Converts between world and window coordinates and keeps enabled cameras listed in the world's
 * RenderRegistry. Both conversions build a fresh View from the camera's position and the current
 * Screen size, so they follow moves and resizes at once. main() picks from the registry, which
 * OnEnable and OnDisable keep up to date.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/View.h"

namespace engine {
namespace {
View ViewOf(const Camera& camera) {
    View view;
    Vec3 p = camera.transform().position();
    view.center = {p.x, p.y};
    view.width = static_cast<float>(Screen::width);
    view.height = static_cast<float>(Screen::height);
    view.pixelsPerUnit = camera.PixelsPerUnit();
    return view;
}
}  // namespace

Camera* Camera::main() {
    World* world = World::CurrentOrNull();
    if (!world) return nullptr;
    const auto& cameras = world->System<RenderRegistry>().cameras();
    // Among several tagged cameras the first in registry order wins.
    for (Camera* camera : cameras)
        if (camera->gameObject().CompareTag("MainCamera")) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::HalfWidth() const {
    return orthographicSize * Screen::aspect();
}

float Camera::PixelsPerUnit() const {
    // A 720 pixel screen and size 3.6 give 720 / 7.2 = 100. A size of zero or less yields 1, which
    // avoids dividing by zero.
    return orthographicSize > 0 ? Screen::height / (2 * orthographicSize) : 1;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewOf(*this).ToScreen({world.x, world.y});
}

Vec3 Camera::ScreenToWorldPoint(Vec2 pixel) const {
    return Vec3(ViewOf(*this).ToWorld(pixel));
}

void Camera::OnEnable() {
    world().System<RenderRegistry>().Add(this);
}

void Camera::OnDisable() {
    world().System<RenderRegistry>().Remove(this);
}

void Camera::OnDestroy() {
    // The registry holds plain pointers, so none may outlive its camera.
    world().System<RenderRegistry>().Remove(this);
}

}  // namespace engine
