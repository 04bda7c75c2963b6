/*
 * Draws an image according to its type: a filled one as a bar cropped from one side, the others as
 * a whole sprite, and either as a plain rectangle when there is no texture.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Painter.h"

namespace engine {

void Image::Draw(Painter& painter, const UIDrawArea& area, float alpha) {
    Color c = Final(alpha);
    if (c.a <= 0) return;
    SDL_FRect dst{area.x, area.y, area.width, area.height};
    if (type == Type::Filled) {
        DrawFilled(painter, area, c);
        return;
    }
    if (!sprite || !sprite->texture) {
        painter.FillRect(dst, c);
        return;
    }
    if (type == Type::Simple && preserveAspect && sprite->w > 0 && sprite->h > 0) {
        // A 64 × 32 sprite in a 100 × 100 area gets k = min(1.5625, 3.125) and becomes 100 × 50,
        // placed 25 pixels down.
        float k = std::min(dst.w / sprite->w, dst.h / sprite->h);
        float w = sprite->w * k, h = sprite->h * k;
        dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
    }
    if (area.angle != 0 && type == Type::Simple) {  // a spinning icon or light ray
        // The pivot is measured from the area's corner, but preserveAspect may have moved dst, so
        // it is converted to an offset from dst.
        SDL_FPoint center{area.x + area.pivotX - dst.x, area.y + area.pivotY - dst.y};
        painter.Draw(*sprite->texture, SDL_Rect{sprite->x, sprite->y, sprite->w, sprite->h}, dst, c,
                     -area.angle, center);
        return;
    }
    // Nine-slice borders are authored at 100 px a unit; keep them that size on the canvas.
    painter.DrawSprite(*sprite, dst, c, type == Type::Sliced, area.scale);
}

void Image::DrawFilled(Painter& painter, const UIDrawArea& area, Color c) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    float w = area.width * amount;
    // Filling from the right keeps the right edge fixed: 200 pixels at 0.25 give a width of 50,
    // starting 150 pixels in.
    float x = fillOrigin == FillOrigin::Left ? area.x : area.x + area.width - w;
    SDL_FRect dst{x, area.y, w, area.height};
    if (!sprite || !sprite->texture) {
        painter.FillRect(dst, c);
        return;
    }
    // The source is cropped by the same fraction, so the sprite is revealed and not squeezed. A
    // part that rounds to no columns draws nothing.
    int sw = static_cast<int>(std::lround(sprite->w * amount));
    if (sw <= 0) return;
    int sx = fillOrigin == FillOrigin::Left ? sprite->x : sprite->x + sprite->w - sw;
    painter.Draw(*sprite->texture, SDL_Rect{sx, sprite->y, sw, sprite->h}, dst, c);
}

}  // namespace engine
