/*
 * Turns a scrolled, tiled quad into draw items, each copying one rectangle that lies within a
 * single repeat of the texture. Collect places the quad on the screen, finds how far down it can
 * be seen, and cuts it into rows at whole v values. CollectRow trims each row to the source rows
 * worth drawing and cuts it into columns at whole u values. Nothing is kept between frames, so
 * changes to the material or transform show at the next Collect.
 */
#include "engine/render/BackgroundRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/View.h"

namespace engine {
namespace {
constexpr int kMaxRepeats = 32;  // per axis: a huge tiling is capped, not a frame-time spiral

// Splits [from, to) at whole numbers, calling fn(start, end) with each piece.
template <class Fn>
void ForEachRepeat(float from, float to, Fn&& fn) {
    // From 0.25 to 2 the pieces are [0.25, 1) and [1, 2). No piece crosses a whole number, so each
    // maps to one unbroken source rectangle. Past the cap the rest of the range is left undrawn.
    float start = from;
    for (int i = 0; i < kMaxRepeats && start < to; ++i) {
        float end = std::min(std::floor(start) + 1, to);
        fn(start, end);
        start = end;
    }
}
}  // namespace

bool BackgroundRenderer::ScreenQuad(const View& view, SDL_FRect& quad) const {
    // Callers rely on this test before they dereference the texture or divide by its size.
    if (!texture || texture->width() == 0 || color.a <= 0) return false;
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    float w = size.x * std::fabs(s.x) * view.pixelsPerUnit;
    float h = size.y * std::fabs(s.y) * view.pixelsPerUnit;
    Vec2 c = view.ToScreen({p.x, p.y});
    // The position is the quad's centre, while SDL wants the top-left corner.
    quad = {c.x - w / 2, c.y - h / 2, w, h};
    return quad.x <= view.width && quad.y <= view.height && quad.x + w >= 0 && quad.y + h >= 0;
}

float BackgroundRenderer::HiddenBelow(const View& view) const {
    const float none = static_cast<float>(view.height);
    const BackgroundRenderer* front = inFront;
    SDL_FRect quad;
    // ScreenQuad also fails for a front without a texture, which the dereference further down
    // depends on. A tint with alpha below 1 would let this background show through even opaque
    // rows.
    if (!front || !front->isActiveAndEnabled() || front->color.a < 1 ||
        !front->ScreenQuad(view, quad))
        return none;
    // Only one picture high and drawn across the whole view does its band hide a full width.
    if (front->material.mainTextureScale.y != 1 || front->material.mainTextureOffset.y != 0 ||
        quad.x > 0 || quad.x + quad.w < static_cast<float>(view.width))
        return none;
    // With one unscrolled picture in height, source rows map straight onto the quad. If opaqueFrom
    // is 270 of 360 rows and the quad is 720 pixels high from y = 0, everything below y = 540 is
    // hidden.
    const Texture& picture = *front->texture;
    const int opaqueFrom = picture.rowCover().opaqueFrom;
    if (opaqueFrom >= picture.height()) return none;
    return std::min(none, quad.y + quad.h * static_cast<float>(opaqueFrom) /
                                       static_cast<float>(picture.height()));
}

void BackgroundRenderer::Collect(const View& view, DrawList& list) const {
    SDL_FRect quad;
    if (!ScreenQuad(view, quad)) return;
    const Vec2 uv = material.mainTextureOffset, tiling = material.mainTextureScale;
    // Both values are divisors later on, so an empty or negative tiling draws nothing.
    if (tiling.x <= 0 || tiling.y <= 0) return;
    const float hiddenBelow = HiddenBelow(view);
    // UV v grows upwards; screen y grows downwards.
    ForEachRepeat(uv.y, uv.y + tiling.y, [&](float v0, float v1) {
        SDL_FRect row = quad;
        // The larger v is the upper edge. With offset 0.25, tiling 1 and a 720 pixel quad, [0.25,
        // 1) fills the lower 540 pixels and [1, 1.25) the 180 above them.
        row.y = quad.y + quad.h - (v1 - uv.y) / tiling.y * quad.h;
        row.h = (v1 - v0) / tiling.y * quad.h;
        CollectRow(view, list, row, v0, v1, hiddenBelow);
    });
}

void BackgroundRenderer::CollectRow(const View&, DrawList& list, const SDL_FRect& row, float v0,
                                    float v1, float hiddenBelow) const {
    const float u0 = material.mainTextureOffset.x, span = material.mainTextureScale.x;
    const int tw = texture->width(), th = texture->height();
    // Both ends are taken relative to the floor of v0, so an end at a whole number stays 1 instead
    // of wrapping to 0. For [0.25, 1) and 360 rows this gives source rows 0 to 270.
    const float vBase = std::floor(v0);
    const int srcTop = static_cast<int>(std::lround((1 - (v1 - vBase)) * th));
    const int srcBottom = static_cast<int>(std::lround((1 - (v0 - vBase)) * th));
    if (srcBottom <= srcTop || row.h <= 0) return;
    // Wholly transparent rows and rows hidden behind the background in front are left out: on
    // a software renderer every copied pixel costs, seen or not.
    const float rowsPerPixel = static_cast<float>(srcBottom - srcTop) / row.h;
    const Texture::RowCover& cover = texture->rowCover();
    int top = std::max(srcTop, cover.firstVisible);
    int bottom = std::min(srcBottom, cover.endVisible);
    if (hiddenBelow < row.y + row.h) {
        // A row partly in view is kept.
        const float seen = std::max(0.0f, hiddenBelow - row.y) * rowsPerPixel;
        // Converts visible screen height to source rows. With 270 rows over 540 pixels and 221
        // pixels in view, 110.5 rows round up to 111.
        bottom = std::min(bottom, srcTop + static_cast<int>(std::ceil(seen)));
    }
    if (bottom <= top) return;
    // Moves the top down by the rows trimmed off, so the remaining ones stay where the untrimmed
    // picture would have put them.
    const float y = row.y + static_cast<float>(top - srcTop) / rowsPerPixel;
    const float h = static_cast<float>(bottom - top) / rowsPerPixel;
    // With u0 = 0.75, span 1 and a 400 pixel wide texture, columns 300 to 400 fill the first
    // quarter of the row and columns 0 to 300 the rest.
    ForEachRepeat(u0, u0 + span, [&](float a, float b) {
        float base = std::floor(a);
        int left = static_cast<int>(std::lround((a - base) * tw));
        int right = static_cast<int>(std::lround((b - base) * tw));
        // A sliver that rounds to no source column has nothing to copy.
        if (right <= left) return;
        DrawItem item;
        // The item does not own the texture, so this renderer must keep it until the list is
        // submitted.
        item.texture = texture.get();
        item.src = {left, top, right - left, bottom - top};
        item.dst = {row.x + (a - u0) / span * row.w, y, (b - a) / span * row.w, h};
        item.color = color;
        item.order = sortingOrder;
        item.z = transform().position().z;
        item.sequence = sequence();
        list.Add(item);
    });
}

}  // namespace engine
