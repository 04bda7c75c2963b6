#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

// A quad of `size` world units centred on its object, filled with a repeating texture. Moving
// `material.mainTextureOffset` scrolls the picture inside the quad (the parallax backgrounds).
class BackgroundRenderer : public Renderer {
public:
    std::shared_ptr<Texture> texture;
    Vec2 size{12.8f, 7.2f};  // world units, before the object's scale
    Material material;       // this object's own copy: scrolling it touches no other background

    void Collect(const View& view, DrawList& list) const override;

private:
    void CollectRow(const View& view, DrawList& list, const SDL_FRect& quad, float v0,
                    float v1) const;
};

}  // namespace engine
