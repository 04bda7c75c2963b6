/*
 * Splits outline paths into convex pieces with PathTriangulator and checks the result by geometry
 * instead of by an exact list of pieces. An accepted path must give counter-clockwise convex
 * pieces whose areas add up to the path's area. A rejected one must give an error text and no
 * pieces. A table supplies the shapes, and a last test checks that a long straight-sided outline
 * comes back as one piece.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PathTriangulator.h"

using namespace engine;

namespace {

// Shoelace formula: half the sum of the cross products of neighbouring points. The sign gives the
// winding, +1 for the counter-clockwise unit square and -1 for the clockwise one. The products are
// taken in double to limit rounding.
double Area(const std::vector<Vec2>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return a * 0.5;
}

// The areas are added with their sign, so a piece wound the wrong way lowers the sum and a missing
// piece leaves it short.
double PiecesArea(const std::vector<LocalConvex>& pieces) {
    double sum = 0;
    for (const LocalConvex& c : pieces) {
        std::vector<Vec2> poly(c.points, c.points + c.count);
        sum += Area(poly);
    }
    return sum;
}

bool ConvexCcw(const LocalConvex& c) {
    for (int i = 0; i < c.count; ++i) {
        Vec2 a = c.points[i], b = c.points[(i + 1) % c.count], d = c.points[(i + 2) % c.count];
        // Zero is refused as well as negative, so three points in a line fail: a piece may not
        // carry needless points along its edges.
        if (Vec2::Cross(b - a, d - b) <= 0) return false;
    }
    return c.count >= 3 && c.count <= 8;
}

std::vector<Vec2> Reversed(std::vector<Vec2> p) {
    return {p.rbegin(), p.rend()};
}

struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool ok;
    double area;  // expected absolute area when accepted
};

// Merged map cells: a ground strip of 0.56 cells traced through every cell corner, with a step.
std::vector<Vec2> MergedStrip() {
    std::vector<Vec2> p;
    for (int i = 0; i <= 10; ++i)
        p.push_back({i * 0.56f, 0});
    p.push_back({5.6f, 0.56f});
    for (int i = 10; i >= 5; --i)
        p.push_back({i * 0.56f, 1.12f});
    // This corner comes in twice, because the loop below starts at 5 * 0.56 = 2.8 as well. The
    // strip therefore also tests a repeated point in the middle of a path.
    p.push_back({2.8f, 0.56f});
    for (int i = 5; i >= 0; --i)
        p.push_back({i * 0.56f, 0.56f});
    return p;
}

// Area is read only for accepted paths. The U is 6 * 4 less its 2 * 2 gap, so 20. The spike runs
// out to x = 3 and back along the same line, adding nothing to its 2 by 1 box. In "corners
// touching" two unit squares share the point (1, 1), which is visited twice but is not a crossing.
const std::vector<Case> kCases = {
    {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1},
    {"square clockwise", Reversed({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), true, 1},
    {"closing point repeated", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, true, 1},
    {"duplicates and collinear", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1},
    {"concave L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, true, 3},
    {"staircase", {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 3}, {0, 3}}, true, 6},
    {"U cup", {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}}, true, 20},
    {"corners touching", {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, true, 2},
    {"merged cells strip", MergedStrip(), true, 10 * 0.56 * 0.56 + 5 * 0.56 * 0.56},
    {"spike doubling back", {{0, 0}, {2, 0}, {3, 0}, {2, 0}, {2, 1}, {0, 1}}, true, 2},
    {"many points circle-ish", {}, true, 0},  // filled below
    {"all collinear", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false, 0},
    {"two points", {{0, 0}, {1, 1}}, false, 0},
    {"empty", {}, false, 0},
    {"bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, 0},
    {"crossing star", {{0, 0}, {2, 3}, {4, 0}, {0, 2}, {4, 2}}, false, 0},
    {"not a number", {{0, 0}, {1, 0}, {NAN, 1}}, false, 0},
};

TEST(PathTriangulator, AcceptsAndRejectsPathsFromMaps) {
    // A copy, because the star's points and area are filled in below while the table is const.
    for (Case c : kCases) {
        if (std::string(c.name) == "many points circle-ish") {
            for (int i = 0; i < 40; ++i) {
                float a = 2 * kPi * i / 40.0f;
                float r = i % 2 ? 1.0f : 2.0f;  // a 20-pointed star: concave everywhere
                c.path.push_back({r * std::cos(a), r * std::sin(a)});
            }
            // The expected area comes from the outline itself: 40 triangles of 0.5 * 2 * 1 * sin(9
            // degrees), about 6.26 in all.
            c.area = std::fabs(Area(c.path));
        }
        SCOPED_TRACE(c.name);
        PathTriangulator::Result r = PathTriangulator::Triangulate(c.path);
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (!c.ok) {
            EXPECT_FALSE(r.error.empty());
            EXPECT_TRUE(r.pieces.empty());
            continue;
        }
        // The tolerance grows with the shape: about 0.00047 for the strip's 15 cells, whose area
        // is 4.704.
        EXPECT_NEAR(PiecesArea(r.pieces), c.area, 1e-4 * c.area);
        for (const LocalConvex& piece : r.pieces)
            EXPECT_TRUE(ConvexCcw(piece));
    }
}

TEST(PathTriangulator, MergesTrianglesIntoFewPieces) {
    // A long rectangle traced through 200 cell corners on each side is one convex piece.
    std::vector<Vec2> p;
    // The two loops give 201 points each, 402 in all, on a rectangle of 112 by 0.56. ConvexCcw
    // allows at most 8 points in a piece, so one piece is possible only if the points along the
    // sides are dropped.
    for (int i = 0; i <= 200; ++i)
        p.push_back({i * 0.56f, -5.6f});
    for (int i = 200; i >= 0; --i)
        p.push_back({i * 0.56f, -5.04f});
    PathTriangulator::Result r = PathTriangulator::Triangulate(p);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.pieces.size(), 1u);
    // Clean alone must already reduce the outline to its four corners.
    EXPECT_EQ(PathTriangulator::Clean(p).size(), 4u);
}

}  // namespace
