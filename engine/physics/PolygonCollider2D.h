#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// Closed polygon paths in the object's local space, concave or convex, any number of points,
// either winding. Paths come from map files: a path with no area or one that crosses itself is
// rejected with an error line and adds nothing; the other paths stay.
class PolygonCollider2D : public Collider2D {
public:
    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Grows or shrinks the list; new paths are empty.
    void SetPathCount(int count);
    // Replaces path `index` (growing the list when needed). False, with an error line, when the
    // path is rejected; the path is then empty.
    bool SetPath(int index, const std::vector<Vec2>& points);
    // The path as given (empty when it was rejected).
    const std::vector<Vec2>& GetPath(int index) const;
    // Number of convex pieces the accepted paths were split into.
    int pieceCount() const { return static_cast<int>(pieceSets_.size()); }

protected:
    void LocalOutline(std::vector<Vec2>& out) const override;

private:
    void Rebuild();
    std::vector<std::vector<Vec2>> paths_;
    std::vector<std::vector<LocalConvex>> pieces_;  // per path
    std::vector<LocalConvex> pieceSets_;            // all paths together
};

}  // namespace engine
