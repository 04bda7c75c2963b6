#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Painter;
class Texture;

// One textured quad of the world, ready for the screen.
struct DrawItem {
    Texture* texture = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    float angle = 0;  // degrees clockwise on screen about `center`
    SDL_FPoint center{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    Color color;
    int order = 0;          // sorting order: larger draws later (on top)
    float z = 0;            // within an order, larger z is farther away and draws first
    uint64_t sequence = 0;  // creation order of the renderer: a stable last tie-break
};

// The world's quads of one camera for one frame. Kept across frames so drawing a built scene
// allocates nothing.
class DrawList {
public:
    void Clear() { items_.clear(); }
    void Add(const DrawItem& item) { items_.push_back(item); }
    // Order, then depth (far first), then texture (so equal neighbours batch), then sequence.
    void Sort();
    void Submit(Painter& painter) const;
    size_t size() const { return items_.size(); }
    const std::vector<DrawItem>& items() const { return items_; }

private:
    std::vector<DrawItem> items_;
};

}  // namespace engine
