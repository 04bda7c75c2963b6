#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A box of `size` centred on `offset`, both in the object's local space.
class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D();

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

protected:
    void LocalOutline(std::vector<Vec2>& out) const override;

private:
    void Rebuild();
    Vec2 size_{1, 1};
    Vec2 offset_;
};

}  // namespace engine
