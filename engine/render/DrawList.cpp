/*
 * Orders the collected quads and paints them in that order, so later ones cover earlier ones; Sort
 * must follow the last Add and precede Submit.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"

namespace engine {

void DrawList::Sort() {
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        if (a.texture != b.texture) return a.texture->serial() < b.texture->serial();
        // std::sort is not stable, so sequence settles full ties.
        return a.sequence < b.sequence;
    });
}

void DrawList::Submit(Painter& painter) const {
    for (const DrawItem& item : items_)
        painter.Draw(*item.texture, item.src, item.dst, item.color, item.angle, item.center,
                     item.flip);
}

}  // namespace engine
