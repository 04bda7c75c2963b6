/*
 * Turns a local polygon into a world-space Box2D shape with its normals and box, refusing one that
 * is collapsed or not finite.
 */
#include "engine/physics/ConvexPiece.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kMinEdge = 1e-6f;
constexpr float kMinArea = 1e-10f;
}  // namespace

bool ConvexPiece::Build(const LocalConvex& local, const Affine2& toWorld) {
    // Cleared first so that every early return leaves the piece invalid; shape and aabb may then
    // hold partial or old data, so readers must check valid.
    valid = false;
    const int n = local.count;
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    // A mirroring transform turns the winding over; Box2D wants counter-clockwise.
    const bool flip = toWorld.Determinant() < 0;
    b2Vec2 v[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) {
        Vec2 p = toWorld.Apply(local.points[flip ? n - 1 - i : i]);
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        v[i].Set(p.x, p.y);
    }
    float area2 = 0;
    b2Vec2 lo = v[0], hi = v[0], sum(0, 0);
    for (int i = 0; i < n; ++i) {
        const b2Vec2& p = v[i];
        const b2Vec2& q = v[(i + 1) % n];
        b2Vec2 edge = q - p;
        float len = edge.Length();
        if (len < kMinEdge) return false;
        shape.m_vertices[i] = p;
        // With counter-clockwise corners this points outward: a bottom edge running along (1, 0)
        // gets the normal (0, -1).
        shape.m_normals[i].Set(edge.y / len, -edge.x / len);
        area2 += b2Cross(p, q);
        lo = b2Min(lo, p);
        hi = b2Max(hi, p);
        sum += p;
    }
    // The cross products sum to twice the signed area, so this also refuses a polygon that winds
    // clockwise.
    if (area2 * 0.5f < kMinArea) return false;
    shape.m_count = n;
    shape.m_centroid = (1.0f / static_cast<float>(n)) * sum;
    shape.m_radius = 0;
    aabb.lowerBound = lo;
    aabb.upperBound = hi;
    valid = true;
    return true;
}

}  // namespace engine
