#pragma once

#include <SDL.h>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

// What one frame's drawing cost the renderer, counted by the painters that drew it.
struct PaintStats {
    long drawCalls = 0;       // textured copies sent to the renderer (a filled rectangle is one)
    double pixelsFilled = 0;  // screen pixels those copies covered, inside the screen and clip
    long skipped = 0;         // copies left out because nothing of them was on the screen
};

// Draws textured and filled rectangles in screen pixels on one SDL renderer. Everything the
// display shows (world sprites, backgrounds, UI) goes through here.
class Painter {
public:
    Painter(SDL_Renderer* renderer, int width, int height, PaintStats* stats = nullptr)
        : renderer_(renderer), width_(width), height_(height), stats_(stats) {}

    SDL_Renderer* sdl() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // `src` in texture pixels; `angle` in degrees clockwise on screen about `dst`'s point
    // `center` (relative to dst's top-left).
    void Draw(Texture& texture, const SDL_Rect& src, const SDL_FRect& dst, Color color,
              double angle = 0, SDL_FPoint center = {0, 0}, SDL_RendererFlip flip = SDL_FLIP_NONE);
    // The whole sprite stretched over dst; nine-sliced when `sliced` and the sprite has a border
    // (corners keep their size times `borderScale`).
    void DrawSprite(const Sprite& sprite, const SDL_FRect& dst, Color color, bool sliced = false,
                    float borderScale = 1);
    void FillRect(const SDL_FRect& dst, Color color);
    // Skips drawing outside this rectangle until cleared (null).
    void SetClip(const SDL_Rect* clip);

private:
    void DrawSliced(const Sprite& sprite, const SDL_FRect& dst, Color color, float borderScale);

    // The part of `dst` on the screen and inside the clip; turned by `angle` about `center`,
    // a box that surely holds it.
    SDL_FRect Visible(const SDL_FRect& dst, double angle, SDL_FPoint center) const;
    // Cuts an unturned, stretched copy down to the part of it inside `seen` (see the .cpp).
    static void CropToSeen(SDL_Rect& src, SDL_FRect& dst, const SDL_FRect& seen);
    // Puts the rectangle's edges on whole pixels (see the .cpp).
    static void SnapToPixels(SDL_FRect& r);

    SDL_Renderer* renderer_;
    int width_, height_;
    PaintStats* stats_;
    SDL_Rect clip_{0, 0, 0, 0};
    bool clipped_ = false;
};

}  // namespace engine
