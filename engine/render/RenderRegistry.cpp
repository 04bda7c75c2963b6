/*
 * Holds the cameras, renderers and overlays a frame draws from. The camera and renderer lists are
 * raw pointers, so each must be removed before it is destroyed.
 */
#include "engine/render/RenderRegistry.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

int RenderRegistry::AddOverlay(int order, Overlay overlay) {
    int id = nextOverlayId_++;
    overlays_.push_back({id, order, std::move(overlay)});
    // Stable, so overlays of equal order draw in the order they were added.
    std::stable_sort(
        overlays_.begin(), overlays_.end(),
        [](const OverlayEntry& a, const OverlayEntry& b) { return a.order < b.order; });
    return id;
}

void RenderRegistry::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const OverlayEntry& e) { return e.id == id; });
}

void RenderRegistry::DrawOverlays(Painter& painter) {
    // An overlay must not add or remove overlays while drawing: that would invalidate this loop.
    for (auto& entry : overlays_)
        entry.draw(painter);
}

void RenderRegistry::Add(Camera* camera) {
    if (std::find(cameras_.begin(), cameras_.end(), camera) == cameras_.end())
        cameras_.push_back(camera);
}

void RenderRegistry::Remove(Camera* camera) {
    std::erase(cameras_, camera);
}

// Renderers remember their slot so that enabling and disabling thousands of them stays O(1).
void RenderRegistry::Add(Renderer* renderer) {
    if (renderer->registrySlot_ >= 0) return;
    renderer->registrySlot_ = static_cast<int>(renderers_.size());
    renderers_.push_back(renderer);
}

void RenderRegistry::Remove(Renderer* renderer) {
    int slot = renderer->registrySlot_;
    if (slot < 0 || slot >= static_cast<int>(renderers_.size()) || renderers_[slot] != renderer)
        return;
    // The last renderer fills the gap, so order is not kept: removing A from A, B, C leaves C, B.
    renderers_[slot] = renderers_.back();
    renderers_[slot]->registrySlot_ = slot;
    renderers_.pop_back();
    // Must come last: when the renderer is itself the last entry, the slot update above writes its
    // old slot back.
    renderer->registrySlot_ = -1;
}

}  // namespace engine
