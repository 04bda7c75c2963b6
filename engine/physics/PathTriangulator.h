#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ConvexPiece.h"

namespace engine {

// Turns one closed polygon path (outside input: map files) into convex pieces Box2D can take.
// Duplicate and collinear points are dropped, either winding is accepted, and touching corners
// and collinear runs (merged map cells) are fine. A path that has no area or crosses itself is
// rejected with a reason instead of ever reaching Box2D.
class PathTriangulator {
public:
    struct Result {
        bool ok = false;
        std::string error;                // why the path was rejected
        std::vector<LocalConvex> pieces;  // counter-clockwise, at most 8 vertices each
    };

    static Result Triangulate(const std::vector<Vec2>& path);

    // The path cleaned of repeated and collinear points, counter-clockwise; empty when fewer
    // than three points remain.
    static std::vector<Vec2> Clean(const std::vector<Vec2>& path);
};

}  // namespace engine
