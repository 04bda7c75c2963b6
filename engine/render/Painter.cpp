#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void Painter::Draw(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color color,
                   double angle, SDL_FPoint center, SDL_RendererFlip flip) {
    if (color.a <= 0 || dst.w == 0 || dst.h == 0) return;
    // Off the screen (or outside the clip) it would only cost the renderer its set-up.
    const SDL_FRect seen = Visible(dst, angle, center);
    if (seen.w <= 0 || seen.h <= 0) {
        if (stats_) ++stats_->skipped;
        return;
    }
    SDL_Texture* t = texture.For(renderer_);
    if (!t) return;
    if (stats_) {
        ++stats_->drawCalls;
        stats_->pixelsFilled += static_cast<double>(seen.w) * seen.h;
    }
    SDL_SetTextureColorMod(t, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(t, Channel(color.a));
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_Rect from = src;
        SDL_FRect to = dst;
        CropToSeen(from, to, seen);
        SnapToPixels(to);
        SDL_RenderCopyF(renderer_, t, &from, &to);
    } else {
        SDL_FRect to = dst;
        SnapToPixels(to);
        const SDL_FPoint pivot{center.x + dst.x - to.x, center.y + dst.y - to.y};  // unmoved
        SDL_RenderCopyExF(renderer_, t, &src, &to, angle, &pivot, flip);
    }
}

// Each edge goes to its nearest pixel boundary on its own, so two copies that meet (tiles side
// by side) meet on the same boundary. SDL's software renderer cuts the position and the size to
// whole pixels separately: a tile 55.99998 pixels wide became 55 and left a hairline of the
// background between two tiles.
void Painter::SnapToPixels(SDL_FRect& r) {
    const float left = std::round(r.x), top = std::round(r.y);
    r.w = std::round(r.x + r.w) - left;
    r.h = std::round(r.y + r.h) - top;
    r.x = left;
    r.y = top;
}

void Painter::DrawSprite(const Sprite& sprite, const SDL_FRect& dst, Color color, bool sliced,
                         float borderScale) {
    if (!sprite.texture) return;
    if (sliced && sprite.HasBorder()) {
        DrawSliced(sprite, dst, color, borderScale);
        return;
    }
    SDL_Rect src{sprite.x, sprite.y, sprite.w, sprite.h};
    Draw(*sprite.texture, src, dst, color);
}

// Corners keep their size, edges stretch along one axis, the middle along both; when the target
// is smaller than the corners they shrink together so nothing overlaps.
void Painter::DrawSliced(const Sprite& s, const SDL_FRect& dst, Color color, float borderScale) {
    float l = s.border[0] * borderScale, t = s.border[1] * borderScale;
    float r = s.border[2] * borderScale, b = s.border[3] * borderScale;
    float fitX = l + r > dst.w && l + r > 0 ? dst.w / (l + r) : 1;
    float fitY = t + b > dst.h && t + b > 0 ? dst.h / (t + b) : 1;
    l *= fitX, r *= fitX, t *= fitY, b *= fitY;
    const int sx[4] = {s.x, s.x + s.border[0], s.x + s.w - s.border[2], s.x + s.w};
    const int sy[4] = {s.y, s.y + s.border[1], s.y + s.h - s.border[3], s.y + s.h};
    const float dx[4] = {dst.x, dst.x + l, dst.x + dst.w - r, dst.x + dst.w};
    const float dy[4] = {dst.y, dst.y + t, dst.y + dst.h - b, dst.y + dst.h};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            SDL_FRect to{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w > 0 && src.h > 0 && to.w > 0 && to.h > 0) Draw(*s.texture, src, to, color);
        }
}

// A filled rectangle, not a white pixel stretched with colour modulation: SDL's software
// renderer takes its generic scaling blitter for the latter and fills the former in a tight
// loop, about three times faster (a full-screen panel shade, 1.2 against 3.3 ms at 1280x720).
void Painter::FillRect(const SDL_FRect& dst, Color color) {
    if (color.a <= 0 || dst.w == 0 || dst.h == 0) return;
    const SDL_FRect seen = Visible(dst, 0, {});
    if (seen.w <= 0 || seen.h <= 0) {
        if (stats_) ++stats_->skipped;
        return;
    }
    if (stats_) {
        ++stats_->drawCalls;
        stats_->pixelsFilled += static_cast<double>(seen.w) * seen.h;
    }
    // An opaque fill is a plain fill; the software renderer blends only what shows through.
    SDL_SetRenderDrawBlendMode(renderer_, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b),
                           Channel(color.a));
    SDL_FRect to = dst;
    SnapToPixels(to);
    SDL_RenderFillRectF(renderer_, &to);
}

void Painter::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

// A stretched copy that reaches past the screen is cut to the source pixels that show, with the
// destination they had: SDL's software renderer would otherwise stretch the whole picture into
// a scratch surface of its full size (a background taller than the screen, each frame), and no
// renderer has use for the pixels it would throw away. The cut keeps the scale exactly, so
// nothing shifts as the picture scrolls.
void Painter::CropToSeen(SDL_Rect& src, SDL_FRect& dst, const SDL_FRect& seen) {
    if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) return;
    if (dst.w == static_cast<float>(src.w) && dst.h == static_cast<float>(src.h)) return;
    if (seen.x <= dst.x && seen.y <= dst.y && seen.x + seen.w >= dst.x + dst.w &&
        seen.y + seen.h >= dst.y + dst.h)
        return;
    if (!std::isfinite(seen.x + seen.y + seen.w + seen.h + dst.x + dst.y + dst.w + dst.h)) return;
    const float kx = dst.w / static_cast<float>(src.w), ky = dst.h / static_cast<float>(src.h);
    auto span = [](float from, float to, float origin, float k, int size) {
        const float whole = static_cast<float>(size);
        const float first = std::clamp(std::floor((from - origin) / k), 0.0f, whole);
        const float end = std::clamp(std::ceil((to - origin) / k), first, whole);
        return std::pair{static_cast<int>(first), static_cast<int>(end)};
    };
    // One source pixel past each cut edge: a filtering renderer then blends the edge with the
    // neighbour it would have had, and SDL's software renderer keeps its fast way for a copy
    // that leaves the screen (stretch without blending into a scratch picture, then blend it
    // unstretched), now over the part that shows.
    const auto [x0, x1] = span(seen.x - kx, seen.x + seen.w + kx, dst.x, kx, src.w);
    const auto [y0, y1] = span(seen.y - ky, seen.y + seen.h + ky, dst.y, ky, src.h);
    if (x1 <= x0 || y1 <= y0) return;
    dst = {dst.x + static_cast<float>(x0) * kx, dst.y + static_cast<float>(y0) * ky,
           static_cast<float>(x1 - x0) * kx, static_cast<float>(y1 - y0) * ky};
    src = {src.x + x0, src.y + y0, x1 - x0, y1 - y0};
}

SDL_FRect Painter::Visible(const SDL_FRect& dst, double angle, SDL_FPoint center) const {
    float x0 = std::min(dst.x, dst.x + dst.w), x1 = std::max(dst.x, dst.x + dst.w);
    float y0 = std::min(dst.y, dst.y + dst.h), y1 = std::max(dst.y, dst.y + dst.h);
    if (angle != 0) {
        // A turn about the centre moves no corner by more than twice its distance from it.
        const float dx = std::max(std::fabs(center.x), std::fabs(dst.w - center.x));
        const float dy = std::max(std::fabs(center.y), std::fabs(dst.h - center.y));
        const float reach = 2 * std::hypot(dx, dy);
        x0 -= reach, y0 -= reach, x1 += reach, y1 += reach;
    }
    float left = 0, top = 0, right = static_cast<float>(width_),
          bottom = static_cast<float>(height_);
    if (clipped_) {
        left = std::max(left, static_cast<float>(clip_.x));
        top = std::max(top, static_cast<float>(clip_.y));
        right = std::min(right, static_cast<float>(clip_.x + clip_.w));
        bottom = std::min(bottom, static_cast<float>(clip_.y + clip_.h));
    }
    x0 = std::max(x0, left), y0 = std::max(y0, top);
    x1 = std::min(x1, right), y1 = std::min(y1, bottom);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
