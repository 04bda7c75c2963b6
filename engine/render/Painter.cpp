#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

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
    if (angle == 0 && flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(renderer_, t, &src, &dst);
    else
        SDL_RenderCopyExF(renderer_, t, &src, &dst, angle, &center, flip);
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

// A white pixel stretched with colour modulation: the software renderer blends textures far
// faster than translucent filled rectangles.
void Painter::FillRect(const SDL_FRect& dst, Color color) {
    if (color.a <= 0) return;
    static Texture* white = [] {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        return new Texture(s, "white");  // kept for the process, like the font cache
    }();
    Draw(*white, SDL_Rect{0, 0, 1, 1}, dst, color);
}

void Painter::SetClip(const SDL_Rect* clip) {
    SDL_RenderSetClipRect(renderer_, clip);
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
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
