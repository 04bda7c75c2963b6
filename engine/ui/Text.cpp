/*
 * Draws a string as one texture from FontCache, kept between frames and aligned inside the area
 * the UI layout hands in.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/Painter.h"
#include "engine/ui/FontCache.h"

namespace engine {

void Text::Draw(Painter& painter, const UIDrawArea& area, float alpha) {
    Color c = Final(alpha);
    if (c.a <= 0 || text.empty()) return;
    // Rendered at screen size, not scaled afterwards, so text stays sharp on any screen.
    int size = static_cast<int>(std::lround(fontSize * area.scale));
    if (!rendered_ || renderedText_ != text || renderedSize_ != size) {
        rendered_ = FontCache::Instance().Render(font.empty() ? FontCache::DefaultFontPath() : font,
                                                 size, text);
        renderedText_ = text;
        renderedSize_ = size;
    }
    // With no texture there is nothing to draw; rendered_ stays null, so the next Draw asks again.
    if (!rendered_) return;
    float w = static_cast<float>(rendered_->width()), h = static_cast<float>(rendered_->height());
    float x = align == Align::Left    ? area.x
              : align == Align::Right ? area.x + area.width - w
                                      : area.x + (area.width - w) / 2;
    float y = verticalAlign == VerticalAlign::Top      ? area.y
              : verticalAlign == VerticalAlign::Bottom ? area.y + area.height - h
                                                       : area.y + (area.height - h) / 2;
    // Whole-pixel corners keep the unscaled texture on the pixel grid.
    SDL_FRect dst{std::round(x), std::round(y), w, h};
    // The area's pivot is relative to the area's corner, the one passed on to the texture's
    // corner. With area.x 100, pivotX 100 and dst.x 160 it becomes 40, the same screen point.
    SDL_FPoint pivot{area.x + area.pivotX - dst.x, area.y + area.pivotY - dst.y};
    painter.Draw(*rendered_, SDL_Rect{0, 0, rendered_->width(), rendered_->height()}, dst, c,
                 -area.angle, pivot);
}

}  // namespace engine
