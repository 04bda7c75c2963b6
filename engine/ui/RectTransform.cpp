#include "engine/ui/RectTransform.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::Place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

UIRect RectTransform::Layout(const UIRect& parent, Vec2& scale) const {
    Vec3 local = transform().localScale();
    float x0 = parent.x + anchorMin.x * parent.width, x1 = parent.x + anchorMax.x * parent.width;
    float y0 = parent.y + anchorMin.y * parent.height, y1 = parent.y + anchorMax.y * parent.height;
    // Offsets are in this object's parent's units, which the parent's scale has already sized.
    float w = (x1 - x0) + sizeDelta.x * scale.x, h = (y1 - y0) + sizeDelta.y * scale.y;
    float px = x0 + (x1 - x0) * pivot.x + anchoredPosition.x * scale.x;
    float py = y0 + (y1 - y0) * pivot.y + anchoredPosition.y * scale.y;
    w *= std::fabs(local.x);
    h *= std::fabs(local.y);
    scale = {scale.x * std::fabs(local.x), scale.y * std::fabs(local.y)};
    return {px - pivot.x * w, py - pivot.y * h, w, h};
}

}  // namespace engine
