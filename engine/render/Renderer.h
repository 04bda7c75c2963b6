#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class DrawList;
struct View;

// Something the cameras draw in the world. Enabled renderers on active objects are known to the
// world's RenderRegistry; drawing sorts them by sortingOrder, then by depth (larger z first).
class Renderer : public Behaviour {
public:
    Renderer();
    int sortingOrder = 0;
    Color color;  // multiplies the texture; alpha 0 draws nothing

    // Adds this renderer's quads as seen through `view`; quads wholly off screen may be left out.
    virtual void Collect(const View& view, DrawList& list) const = 0;
    uint64_t sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class RenderRegistry;
    int registrySlot_ = -1;
    uint64_t sequence_;
};

}  // namespace engine
