#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws one sprite at its object's transform: the pivot sits on the object's position, world
// scale sizes it (a negative x scale mirrors it), rotation about z turns it.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;  // null draws nothing
    bool flipX = false, flipY = false;

    void Collect(const View& view, DrawList& list) const override;
};

}  // namespace engine
