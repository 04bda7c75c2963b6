#include "engine/render/BackgroundRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"

namespace engine {
namespace {
constexpr int kMaxRepeats = 32;  // per axis: a huge tiling is capped, not a frame-time spiral

// Splits [from, to) at whole numbers, calling fn(start, end) with each piece.
template <class Fn>
void ForEachRepeat(float from, float to, Fn&& fn) {
    float start = from;
    for (int i = 0; i < kMaxRepeats && start < to; ++i) {
        float end = std::min(std::floor(start) + 1, to);
        fn(start, end);
        start = end;
    }
}
}  // namespace

void BackgroundRenderer::Collect(const View& view, DrawList& list) const {
    if (!texture || texture->width() == 0 || color.a <= 0) return;
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    float w = size.x * std::fabs(s.x) * view.pixelsPerUnit;
    float h = size.y * std::fabs(s.y) * view.pixelsPerUnit;
    Vec2 c = view.ToScreen({p.x, p.y});
    SDL_FRect quad{c.x - w / 2, c.y - h / 2, w, h};
    if (quad.x > view.width || quad.y > view.height || quad.x + w < 0 || quad.y + h < 0) return;
    const Vec2 uv = material.mainTextureOffset, tiling = material.mainTextureScale;
    if (tiling.x <= 0 || tiling.y <= 0) return;
    // UV v grows upwards; screen y grows downwards.
    ForEachRepeat(uv.y, uv.y + tiling.y, [&](float v0, float v1) {
        SDL_FRect row = quad;
        row.y = quad.y + quad.h - (v1 - uv.y) / tiling.y * quad.h;
        row.h = (v1 - v0) / tiling.y * quad.h;
        CollectRow(view, list, row, v0, v1);
    });
}

void BackgroundRenderer::CollectRow(const View& view, DrawList& list, const SDL_FRect& row,
                                    float v0, float v1) const {
    const float u0 = material.mainTextureOffset.x, span = material.mainTextureScale.x;
    const int tw = texture->width(), th = texture->height();
    const float vBase = std::floor(v0);
    int srcTop = static_cast<int>(std::lround((1 - (v1 - vBase)) * th));
    int srcBottom = static_cast<int>(std::lround((1 - (v0 - vBase)) * th));
    ForEachRepeat(u0, u0 + span, [&](float a, float b) {
        float base = std::floor(a);
        int left = static_cast<int>(std::lround((a - base) * tw));
        int right = static_cast<int>(std::lround((b - base) * tw));
        if (right <= left || srcBottom <= srcTop) return;
        DrawItem item;
        item.texture = texture.get();
        item.src = {left, srcTop, right - left, srcBottom - srcTop};
        item.dst = {row.x + (a - u0) / span * row.w, row.y, (b - a) / span * row.w, row.h};
        item.color = color;
        item.order = sortingOrder;
        item.z = transform().position().z;
        item.sequence = sequence();
        list.Add(item);
    });
}

}  // namespace engine
