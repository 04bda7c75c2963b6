/*
 * Splits a closed path into convex pieces small enough for Box2D. The path is cleaned and wound
 * counter-clockwise, checked for crossing edges and for area, cut into triangles by ear clipping,
 * and the triangles are then merged greedily. Later steps rely on the earlier ones: clipping and
 * joining both take a positive turn to mean a convex corner, which holds only for
 * counter-clockwise input. Failures come back as text in the result's error.
 */
#include "engine/physics/PathTriangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSamePoint = 1e-5f;  // local units; map points are 0.01 apart at the finest
constexpr float kSinCollinear = 1e-5f;

struct Tri {
    Vec2 a, b, c;
};

bool Same(Vec2 p, Vec2 q) {
    return std::fabs(p.x - q.x) <= kSamePoint && std::fabs(p.y - q.y) <= kSamePoint;
}

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise: (0,0),
// (1,0), (0,1) gives 1. Widening to double before subtracting limits rounding.
double Orient(Vec2 a, Vec2 b, Vec2 c) {
    return (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
           (static_cast<double>(b.y) - a.y) * (static_cast<double>(c.x) - a.x);
}

// Sign of the turn a→b→c, zero when the three are collinear within an angular tolerance.
int Turn(Vec2 a, Vec2 b, Vec2 c) {
    double o = Orient(a, b, c);
    double scale = static_cast<double>((b - a).Length()) * (c - b).Length();
    // The cross product equals both edge lengths times the sine of the turn, so scaling the
    // tolerance makes it an angle test at any size. The small constant covers edges of zero
    // length.
    if (std::fabs(o) <= kSinCollinear * scale + 1e-12) return 0;
    return o > 0 ? 1 : -1;
}

double SignedArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a * 0.5;
}

// Drops repeated points and points where the path runs straight on or doubles back on itself;
// dropping one can make its neighbours collinear, so this repeats until nothing changes.
std::vector<Vec2> DropDegenerate(std::vector<Vec2> p) {
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            const Vec2& prev = p[(i + p.size() - 1) % p.size()];
            const Vec2& next = p[(i + 1) % p.size()];
            if (Same(p[i], next) || Turn(prev, p[i], next) == 0) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // Looks at the same index again, now holding the next point. At 0 the unsigned
                // value wraps and the loop's increment brings it back to 0.
                --i;
            }
        }
    }
    if (p.size() < 3) p.clear();
    return p;
}

bool ProperlyCross(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    int d1 = Turn(q1, q2, p1), d2 = Turn(q1, q2, p2);
    int d3 = Turn(p1, p2, q1), d4 = Turn(p1, p2, q2);
    // Each edge must have its ends strictly on opposite sides of the other; an end lying on the
    // line gives a zero product and counts as touching.
    return d1 * d2 < 0 && d3 * d4 < 0;
}

// First pair of edges that cross each other, or -1. Touching at a point or running along each
// other is allowed: merged cells meet at corners.
int FindCrossing(const std::vector<Vec2>& p, int& other) {
    const int n = static_cast<int>(p.size());
    // Starts two edges on, because adjacent edges share a corner.
    for (int i = 0; i < n; ++i)
        for (int j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) continue;  // neighbours through the closing edge
            if (ProperlyCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n])) {
                other = j;
                return i;
            }
        }
    return -1;
}

// Expects a counter-clockwise triangle; countBoundary decides whether points on its edges count as
// inside.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c, bool countBoundary) {
    double d1 = Orient(a, b, p), d2 = Orient(b, c, p), d3 = Orient(c, a, p);
    if (countBoundary) return d1 >= 0 && d2 >= 0 && d3 >= 0;
    return d1 > 0 && d2 > 0 && d3 > 0;
}

// Clips ears from a ring of indices into the path, one corner and one triangle at a time. It keeps
// a reference to the path, which must outlive it.
class EarClipper {
public:
    explicit EarClipper(const std::vector<Vec2>& p) : p_(p), ring_(p.size()) {
        for (size_t i = 0; i < ring_.size(); ++i)
            ring_[i] = static_cast<int>(i);
    }

    bool Run(std::vector<Tri>& out) {
        while (ring_.size() > 3) {
            DropSpikes();
            if (ring_.size() <= 3) break;
            // The strict pass refuses an ear with another corner on its boundary. Only when no
            // such ear is left does the looser pass accept boundary contact, which paths touching
            // themselves can need.
            if (!ClipOne(true, out) && !ClipOne(false, out)) return false;
        }
        if (ring_.size() == 3 && Turn(P(0), P(1), P(2)) > 0) out.push_back({P(0), P(1), P(2)});
        return true;
    }

private:
    const Vec2& P(size_t k) const { return p_[ring_[k % ring_.size()]]; }

    // Clipping next to a touching corner leaves zero-width slivers; they hold no area.
    void DropSpikes() {
        for (size_t k = 0; k < ring_.size() && ring_.size() > 3;) {
            size_t n = ring_.size();
            if (Same(P(k), P(k + 1)) || Turn(P(k + n - 1), P(k), P(k + 1)) == 0) {
                ring_.erase(ring_.begin() + static_cast<long>(k));
                // Steps back because the corner before the removed one has a new neighbour and may
                // have become a spike itself.
                if (k > 0) --k;
            } else {
                ++k;
            }
        }
    }

    bool IsEar(size_t k, bool strict) const {
        size_t n = ring_.size();
        const Vec2& a = P(k + n - 1);
        const Vec2& b = P(k);
        const Vec2& c = P(k + 1);
        if (Turn(a, b, c) <= 0) return false;
        for (size_t j = 0; j < n; ++j) {
            if (j == k || j == (k + 1) % n || j == (k + n - 1) % n) continue;
            const Vec2& q = P(j);
            // Touching corners appear in the ring more than once with equal coordinates; such a
            // twin must not block the ear.
            if (Same(q, a) || Same(q, b) || Same(q, c)) continue;
            if (InTriangle(q, a, b, c, strict)) return false;
        }
        return true;
    }

    bool ClipOne(bool strict, std::vector<Tri>& out) {
        size_t n = ring_.size();
        for (size_t step = 0; step < n; ++step) {
            size_t k = (start_ + step) % n;
            if (!IsEar(k, strict)) continue;
            out.push_back({P(k + n - 1), P(k), P(k + 1)});
            ring_.erase(ring_.begin() + static_cast<long>(k));
            // The search resumes where the last ear was cut, which spreads cuts around the ring
            // instead of fanning them from one corner. Cutting index 4 of 5 leaves 4 corners, and
            // the start wraps to 0.
            start_ = k % ring_.size();
            return true;
        }
        return false;
    }

    const std::vector<Vec2>& p_;
    std::vector<int> ring_;
    size_t start_ = 0;
};

double TriArea(const Tri& t) {
    return Orient(t.a, t.b, t.c) * 0.5;
}

// Joins A and B when they share an edge (u→v in A, v→u in B) and the union stays convex.
bool TryJoin(std::vector<Vec2>& A, const std::vector<Vec2>& B) {
    // The two shared corners are counted once: two triangles make 3 + 3 - 2 = 4 corners.
    if (A.size() + B.size() - 2 > b2_maxPolygonVertices) return false;
    for (size_t ea = 0; ea < A.size(); ++ea)
        for (size_t eb = 0; eb < B.size(); ++eb) {
            const Vec2& u = A[ea];
            const Vec2& v = A[(ea + 1) % A.size()];
            if (!Same(B[eb], v) || !Same(B[(eb + 1) % B.size()], u)) continue;
            std::vector<Vec2> joined;
            for (size_t k = 0; k < A.size(); ++k)
                joined.push_back(A[(ea + 1 + k) % A.size()]);  // v … u
            for (size_t k = 2; k < B.size(); ++k)
                joined.push_back(B[(eb + k) % B.size()]);  // after u, up to before v
            // Every corner of the union is tested, and a straight one is refused along with a
            // reflex one.
            for (size_t k = 0; k < joined.size(); ++k)
                if (Turn(joined[k], joined[(k + 1) % joined.size()],
                         joined[(k + 2) % joined.size()]) <= 0)
                    return false;
            A = std::move(joined);
            return true;
        }
    return false;
}

// Greedy merge of neighbouring triangles into larger convex pieces: fewer proxies in the tree
// and fewer shapes per ray.
std::vector<LocalConvex> MergeConvex(const std::vector<Tri>& tris) {
    std::vector<std::vector<Vec2>> polys;
    for (const Tri& t : tris)
        polys.push_back({t.a, t.b, t.c});
    for (size_t i = 0; i < polys.size(); ++i) {
        // Scans again from the first polygon after each join, since the grown shape may now fit a
        // neighbour it refused before. Each join removes one polygon, so this ends.
        bool grew = true;
        while (grew) {
            grew = false;
            for (size_t j = 0; j < polys.size(); ++j) {
                if (j == i || !TryJoin(polys[i], polys[j])) continue;
                polys.erase(polys.begin() + static_cast<long>(j));
                // Erasing an earlier entry shifts the current polygon down by one.
                if (j < i) --i;
                grew = true;
                break;
            }
        }
    }
    std::vector<LocalConvex> out;
    for (auto& poly : polys) {
        LocalConvex c;
        c.count = static_cast<int>(poly.size());
        // Fits the fixed array because TryJoin never lets a polygon exceed b2_maxPolygonVertices.
        std::copy(poly.begin(), poly.end(), c.points);
        out.push_back(c);
    }
    return out;
}

}  // namespace

std::vector<Vec2> PathTriangulator::Clean(const std::vector<Vec2>& path) {
    std::vector<Vec2> p = DropDegenerate(path);
    if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

PathTriangulator::Result PathTriangulator::Triangulate(const std::vector<Vec2>& path) {
    Result r;
    // Must come first: a NaN fails every comparison, so Turn would report it as a right turn.
    for (const Vec2& v : path)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            r.error = "a point is not a finite number";
            return r;
        }
    std::vector<Vec2> p = Clean(path);
    int other = -1;
    // Checked before the area, because the lobes of a figure eight can cancel to zero and would
    // otherwise be reported as having no area.
    if (int edge = FindCrossing(p, other); edge >= 0) {
        r.error = "it crosses itself (edges " + std::to_string(edge) + " and " +
                  std::to_string(other) + " of the cleaned path)";
        return r;
    }
    double area = std::fabs(SignedArea(p));
    if (p.size() < 3 || area <= 1e-9) {
        r.error = "it has no area (" + std::to_string(path.size()) + " points)";
        return r;
    }
    std::vector<Tri> tris;
    bool clipped = EarClipper(p).Run(tris);
    double sum = 0;
    for (const Tri& t : tris)
        sum += TriArea(t);
    // Triangles that cover the outline exactly once add up to its area. For an area of 2 the sum
    // may differ by about 0.0002; a larger gap means overlap or loss.
    if (!clipped || std::fabs(sum - area) > 1e-4 * area + 1e-9) {
        r.error = "it folds over itself and cannot be split into triangles";
        return r;
    }
    r.pieces = MergeConvex(tris);
    r.ok = true;
    return r;
}

}  // namespace engine
