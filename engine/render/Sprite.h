#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture with a pivot: what sprite renderers and UI images show.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    int x = 0, y = 0, w = 0, h = 0;  // texture pixels, y down
    Vec2 pivot{0.5f, 0.5f};          // normalised, (0,0) bottom-left, y up
    float pixelsPerUnit = 100;
    int border[4] = {0, 0, 0, 0};  // nine-slice insets in pixels: left, top, right, bottom

    // Size in world units.
    Vec2 WorldSize() const { return {w / pixelsPerUnit, h / pixelsPerUnit}; }
    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }

    // The whole texture as one sprite, pivot at the centre.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture,
                                               float pixelsPerUnit = 100) {
        auto sprite = std::make_shared<Sprite>();
        if (!texture) return sprite;
        sprite->name = texture->name();
        sprite->w = texture->width();
        sprite->h = texture->height();
        sprite->pixelsPerUnit = pixelsPerUnit;
        sprite->texture = std::move(texture);
        return sprite;
    }
};

}  // namespace engine
