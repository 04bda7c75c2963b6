/*
 * Keeps each path beside the convex pieces it was split into, in two lists of equal length. Each
 * edit ends in Rebuild, which joins the pieces of all paths and hands them to the base collider.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PathTriangulator.h"

namespace engine {

void PolygonCollider2D::SetPathCount(int count) {
    if (count < 0) count = 0;
    paths_.resize(static_cast<size_t>(count));
    pieces_.resize(static_cast<size_t>(count));
    Rebuild();
}

bool PolygonCollider2D::SetPath(int index, const std::vector<Vec2>& points) {
    if (index < 0) {
        Log::Error("PolygonCollider2D: no path " + std::to_string(index));
        return false;
    }
    // Both lists grow together: index 4 on an empty collider makes five paths, with 0 to 3 empty.
    // The growth stays even when the path is rejected below.
    if (index >= pathCount()) {
        paths_.resize(static_cast<size_t>(index) + 1);
        pieces_.resize(static_cast<size_t>(index) + 1);
    }
    PathTriangulator::Result r = PathTriangulator::Triangulate(points);
    bool ok = r.ok;
    if (ok) {
        paths_[index] = points;
        pieces_[index] = std::move(r.pieces);
    } else {
        const std::string& owner = gameObject().name();
        Log::Error("PolygonCollider2D on '" + owner + "': path " + std::to_string(index) +
                   " rejected: " + r.error);
        // A rejected path also loses what this index held before, and Rebuild then leaves its old
        // pieces out.
        paths_[index].clear();
        pieces_[index].clear();
    }
    Rebuild();
    return ok;
}

const std::vector<Vec2>& PolygonCollider2D::GetPath(int index) const {
    static const std::vector<Vec2> none;
    return index >= 0 && index < pathCount() ? paths_[index] : none;
}

void PolygonCollider2D::LocalOutline(std::vector<Vec2>& out) const {
    for (const auto& path : paths_)
        out.insert(out.end(), path.begin(), path.end());
}

void PolygonCollider2D::Rebuild() {
    pieceSets_.clear();
    for (const auto& set : pieces_)
        pieceSets_.insert(pieceSets_.end(), set.begin(), set.end());
    SetLocalPieces(pieceSets_);
}

}  // namespace engine
