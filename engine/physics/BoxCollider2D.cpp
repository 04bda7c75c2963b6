#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

BoxCollider2D::BoxCollider2D() {
    Rebuild();
}

void BoxCollider2D::SetSize(Vec2 size) {
    if (size == size_) return;
    size_ = size;
    Rebuild();
}

void BoxCollider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    Rebuild();
}

void BoxCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    out.push_back(offset_ - h);
    out.push_back(offset_ + h);
}

void BoxCollider2D::Rebuild() {
    // A negative size means the same box; a zero one keeps its piece, which stays collapsed
    // (no proxy) until the size grows again.
    Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    LocalConvex box;
    box.count = 4;
    box.points[0] = {offset_.x - h.x, offset_.y - h.y};
    box.points[1] = {offset_.x + h.x, offset_.y - h.y};
    box.points[2] = {offset_.x + h.x, offset_.y + h.y};
    box.points[3] = {offset_.x - h.x, offset_.y + h.y};
    SetLocalPieces({box});
}

}  // namespace engine
