/*
 * Turns a sprite and its transform into one screen-space DrawItem. The matrix is split into size,
 * rotation and flip, the view supplies scale and position, and quads outside the screen are
 * dropped before they reach the list.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {

void SpriteRenderer::Collect(const View& view, DrawList& list) const {
    if (!sprite || !sprite->texture || color.a <= 0) return;
    const Affine& m = transform().localToWorld();
    Vec2 ax{m.m[0][0], m.m[1][0]}, ay{m.m[0][1], m.m[1][1]};
    float det = Vec2::Cross(ax, ay);
    if (det == 0) return;
    bool mirrored = det < 0;
    // A mirrored matrix is drawn as a horizontal flip followed by the remaining rotation.
    float radians = mirrored ? std::atan2(-ax.y, -ax.x) : std::atan2(ax.y, ax.x);
    // A mirrored matrix and flipX cancel each other out.
    bool flipH = mirrored != flipX, flipV = flipY;

    float k = view.pixelsPerUnit / sprite->pixelsPerUnit;
    float w = sprite->w * ax.Length() * k, h = sprite->h * ay.Length() * k;
    // Flipping carries the pivot across the picture: pivot.x 0.25 becomes 0.75, so a quad 100
    // pixels wide starts 75 left of the object.
    float px = flipH ? 1 - sprite->pivot.x : sprite->pivot.x;
    float py = flipV ? 1 - sprite->pivot.y : sprite->pivot.y;
    Vec2 at = view.ToScreen({m.t.x, m.t.y});
    // pivot.y counts up from the bottom edge while screen y grows downwards, hence 1 - py.
    SDL_FRect dst{at.x - px * w, at.y - (1 - py) * h, w, h};

    // With the pivot inside the picture, no corner is further away than the diagonal, at most 1.42
    // times the longer side.
    float reach = std::max(w, h) * (radians != 0 ? 1.5f : 1.0f);  // rotated quads reach further
    if (at.x + reach < 0 || at.x - reach > view.width || at.y + reach < 0 ||
        at.y - reach > view.height)
        return;

    DrawItem item;
    item.texture = sprite->texture.get();
    item.src = {sprite->x, sprite->y, sprite->w, sprite->h};
    item.dst = dst;
    item.angle = -radians * kRad2Deg;
    item.center = {at.x - dst.x, at.y - dst.y};
    item.flip = static_cast<SDL_RendererFlip>((flipH ? SDL_FLIP_HORIZONTAL : 0) |
                                              (flipV ? SDL_FLIP_VERTICAL : 0));
    item.color = color;
    item.order = sortingOrder;
    item.z = m.t.z;
    item.sequence = sequence();
    list.Add(item);
}

}  // namespace engine
