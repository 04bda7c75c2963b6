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
    // A background drawn over this one across the whole view: below the top of its wholly
    // opaque band this one cannot be seen, and is not drawn there.
    const BackgroundRenderer* inFront = nullptr;

    void Collect(const View& view, DrawList& list) const override;

private:
    // Where the quad lies on the screen; false when it cannot show.
    bool ScreenQuad(const View& view, SDL_FRect& quad) const;
    // The screen height below which `inFront` hides everything; the view's height when it
    // hides nothing.
    float HiddenBelow(const View& view) const;
    void CollectRow(const View& view, DrawList& list, const SDL_FRect& quad, float v0, float v1,
                    float hiddenBelow) const;
};

}  // namespace engine
