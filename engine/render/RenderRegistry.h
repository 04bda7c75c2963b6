#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"

namespace engine {

class Camera;
class Renderer;
class Painter;

// What the display draws: the enabled cameras and renderers of a world (kept as they are enabled
// and disabled, so a frame never searches the scene) and the overlays drawn after the world (the
// UI canvases).
class RenderRegistry : public WorldSystem {
public:
    explicit RenderRegistry(World&) {}

    using Overlay = std::function<void(Painter&)>;
    // Overlays draw in increasing `order` after every camera; returns an id for RemoveOverlay.
    int AddOverlay(int order, Overlay overlay);
    void RemoveOverlay(int id);
    void DrawOverlays(Painter& painter);

    const std::vector<Camera*>& cameras() const { return cameras_; }
    const std::vector<Renderer*>& renderers() const { return renderers_; }

    // Called by Camera and Renderer from OnEnable / OnDisable.
    void Add(Camera* camera);
    void Remove(Camera* camera);
    void Add(Renderer* renderer);
    void Remove(Renderer* renderer);

private:
    struct OverlayEntry {
        int id;
        int order;
        Overlay draw;
    };
    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<OverlayEntry> overlays_;
    int nextOverlayId_ = 1;
};

}  // namespace engine
