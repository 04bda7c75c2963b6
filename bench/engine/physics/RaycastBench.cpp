// 40 bodies casting 10 short rays each per frame against the colliders of a 200-column map,
// through the tree and, for comparison, by a loop over every collider piece.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PathTriangulator.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {

// Allocations per iteration of the timed loop, counted since it was about to begin: a frame's
// queries and a fixed step's contacts allocate nothing once the level is built.
void ReportAllocations(benchmark::State& state) {
    // Ends the count as well as reading it, so call it once, straight after the timed loop and
    // before other counters are set, since adding those may allocate too.
    state.counters["allocs/iter"] =
        bench::AllocationsPer(bench::StopCountingAllocations(), state.iterations());
}

constexpr float kCell = 0.56f;
constexpr int kColumns = 200;
constexpr int kBodies = 40;
// The rays' mask holds kGround alone, so bodies on kBody do not count as hits for each other or
// for themselves.
constexpr int kGround = 8, kBody = 9;

// Small generator with a fixed seed, so every run builds the same map and timings can be compared.
struct Lcg {
    uint32_t s = 12345;
    int Next(int n) {
        s = s * 1664525u + 1013904223u;
        // The low bits of such a generator repeat quickly (the lowest just alternates), so eight
        // are dropped before the remainder. The result lies in 0 to n - 1; n must be positive.
        return static_cast<int>((s >> 8) % static_cast<uint32_t>(n));
    }
};

// Ground runs traced through every cell corner (as merged map cells are), with steps and gaps;
// floating platforms and rows of blocks above them.
struct Map {
    std::vector<std::vector<Vec2>> polygons;
    std::vector<std::pair<Vec2, Vec2>> boxes;  // centre, size

    Map() {
        Lcg rng;
        const float bottom = -5.26f;
        int col = 0;
        while (col < kColumns) {
            int run = 6 + rng.Next(20);
            // A run spans 6 to 25 columns, but the last is cut at kColumns. If the cut falls
            // before stepAt, that run stays flat.
            int end = std::min(kColumns, col + run);
            int rows = 2 + rng.Next(2);
            int stepAt = col + run / 2;
            std::vector<Vec2> p;
            // Walks the bottom edge left to right, then the top edge right to left, which gives a
            // counter-clockwise outline. The first point is not repeated at the end.
            for (int c = col; c <= end; ++c)
                p.push_back({c * kCell, bottom});
            for (int c = end; c >= col; --c) {
                int h = c >= stepAt ? rows + 1 : rows;
                if (c == stepAt) p.push_back({c * kCell, bottom + (rows + 1) * kCell});
                p.push_back({c * kCell, bottom + h * kCell});
            }
            polygons.push_back(Clean(p));
            // Leaves a gap of 2 to 4 columns before the next run.
            col = end + 2 + rng.Next(3);
        }
        for (int c = 3; c < kColumns; c += 7) {
            // Platforms start 5 to 7 cells above the bottom while ground is at most 4 rows high (3
            // plus the step), so the two never overlap.
            float y = bottom + (5 + rng.Next(3)) * kCell;
            int w = 2 + rng.Next(4);
            polygons.push_back({{c * kCell, y},
                                {(c + w) * kCell, y},
                                {(c + w) * kCell, y + kCell},
                                {c * kCell, y + kCell}});
            // Blocks are centred 4.5 cells above the platform's underside. The platform fills the
            // first of those cells, so three empty cells lie between it and the row.
            for (int k = 0; k < w; ++k)
                boxes.push_back({{(c + k + 0.5f) * kCell, y + 4.5f * kCell}, {kCell, kCell}});
        }
    }
    // Drops a point equal to the one just kept, because the top edge can push the same corner
    // twice and that would leave an edge of zero length. The last point is not compared with the
    // first.
    static std::vector<Vec2> Clean(const std::vector<Vec2>& p) {
        std::vector<Vec2> out;
        for (Vec2 v : p)
            if (out.empty() || !(out.back() == v)) out.push_back(v);
        return out;
    }
};

// The body's ray layout: 3 horizontal, 4 downward, 1 ledge probe, 2 safe-position rays.
struct BodyRays {
    Vec2 origin[10];
    Vec2 dir[10];
    float length[10];
    BodyRays() {
        const Vec2 size{0.5f, 0.9f};
        for (int i = 0; i < 3; ++i) {
            origin[i] = {0, -0.4f * size.y + i * 0.4f * size.y};
            dir[i] = {1, 0};
            // Half the width plus a margin: 0.25 + 0.06 = 0.31, so a ray reaches 0.06 past the
            // body's side.
            length[i] = size.x * 0.5f + 0.01f + 0.05f;
        }
        for (int i = 0; i < 4; ++i) {
            // Spreads four origins evenly over the middle 80% of the width: about -0.2, -0.067,
            // 0.067 and 0.2. Each ray is 0.56 long and ends 0.11 below the feet.
            origin[3 + i] = {-0.4f * size.x + i * 0.8f * size.x / 3, 0};
            dir[3 + i] = {0, -1};
            length[3 + i] = size.y * 0.5f + 0.01f + 0.1f;
        }
        origin[7] = {0.5f * size.x, 0};
        dir[7] = {0, -1};
        // Starts at the right edge and reaches 0.5 below the feet, much deeper than the other
        // downward rays, so it also finds ground about one cell lower.
        length[7] = size.y * 0.5f + 0.5f;
        origin[8] = {-0.1f * size.x, 0};
        origin[9] = {0.1f * size.x, 0};
        dir[8] = dir[9] = {0, -1};
        length[8] = length[9] = size.y * 0.5f + 0.11f;
    }
};

struct Scene {
    World world;
    Map map;
    // Plain pointers to transforms that belong to objects in world; they are valid only while
    // those objects exist.
    std::vector<Transform*> bodies;
    std::vector<Vec2> start;
    BodyRays rays;
    LayerMask solid = LayerMask().Add(kGround);

    Scene() {
        Log::SetEchoToStderr(false);
        GameObject* level = world.CreateGameObject("Collider");
        level->layer = kGround;
        for (auto& path : map.polygons)
            level->AddComponent<PolygonCollider2D>()->SetPath(0, path);
        for (auto& [centre, size] : map.boxes) {
            GameObject* block = world.CreateGameObject("block");
            block->layer = kGround;
            block->transform().SetPosition(centre);
            block->AddComponent<BoxCollider2D>()->SetSize(size);
        }
        for (int i = 0; i < kBodies; ++i) {
            GameObject* body = world.CreateGameObject("body");
            body->layer = kBody;
            // 0.46 is half the body's height plus 0.01, which puts the feet just above a three-row
            // surface. The short downward rays hit there, but miss two-row ground, which is 0.57
            // below the feet.
            Vec2 at{(i * 4.9f + 1.3f), -5.26f + 3 * kCell + 0.46f};
            body->transform().SetPosition(at);
            body->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.9f});
            bodies.push_back(&body->transform());
            start.push_back(at);
        }
        world.Frame(0);  // the level's first frame ends with the tree rebuilt
    }

    // Returns the number of rays that hit, at most 400 (40 bodies with 10 rays). The benchmarks
    // feed it to DoNotOptimize so the casts cannot be dropped.
    int CastAll() {
        int hits = 0;
        for (Transform* body : bodies) {
            Vec2 p = body->position().xy();
            for (int r = 0; r < 10; ++r)
                hits += Physics2D::Raycast(p + rays.origin[r], rays.dir[r], rays.length[r], solid)
                            ? 1
                            : 0;
        }
        return hits;
    }
    void MoveAll(int frame) {
        // Sixty frames right, then sixty left, 1.8 units each way. A long run therefore swings
        // around the start instead of drifting off the map.
        float dx = (frame % 120 < 60 ? 1 : -1) * 0.03f;
        for (Transform* body : bodies)
            body->Translate({dx, 0, 0});
    }
};

// Built on first use and shared by all benchmarks here, so changes persist.
// BM_TriggerPassPerFixedStep adds coins and turns the body boxes into triggers; whatever runs
// after it measures that altered scene.
Scene& TheScene() {
    static Scene scene;
    return scene;
}

void BM_TreeRaysPerFrame(benchmark::State& state) {
    Scene& s = TheScene();
    // Casts once before counting starts, so one-time growth in the query code is not charged to
    // the loop.
    int hits = s.CastAll();
    bench::StartCountingAllocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(hits += s.CastAll());
    ReportAllocations(state);
    state.counters["proxies"] = static_cast<double>(s.world.System<PhysicsSystem>().proxyCount());
    state.counters["height"] = s.world.System<PhysicsSystem>().treeHeight();
    state.counters["rebuilds"] = s.world.System<PhysicsSystem>().treeRebuilds();
}
BENCHMARK(BM_TreeRaysPerFrame)->Unit(benchmark::kMicrosecond);

void BM_TreeRaysPerFrameBodiesMoving(benchmark::State& state) {
    Scene& s = TheScene();
    int frame = 0, hits = 0;
    // Warms up with a move followed by a cast, the same sequence the loop times.
    s.MoveAll(frame++);
    s.CastAll();
    bench::StartCountingAllocations();
    for (auto _ : state) {
        s.MoveAll(frame++);
        benchmark::DoNotOptimize(hits += s.CastAll());
    }
    ReportAllocations(state);
}
BENCHMARK(BM_TreeRaysPerFrameBodiesMoving)->Unit(benchmark::kMicrosecond);

// The same rays by brute force: every piece of every map collider, Box2D's exact tests, no tree.
void BM_BruteForceRaysPerFrame(benchmark::State& state) {
    Scene& s = TheScene();
    std::vector<b2PolygonShape> shapes;
    auto add = [&](const std::vector<Vec2>& poly) {
        for (const LocalConvex& c : PathTriangulator::Triangulate(poly).pieces) {
            b2PolygonShape shape;
            ConvexPiece piece;
            piece.Build(c, Affine2{});
            shapes.push_back(piece.shape);
        }
    };
    for (auto& path : s.map.polygons)
        add(path);
    for (auto& [c, size] : s.map.boxes)
        add({{c.x - size.x / 2, c.y - size.y / 2},
             {c.x + size.x / 2, c.y - size.y / 2},
             {c.x + size.x / 2, c.y + size.y / 2},
             {c.x - size.x / 2, c.y + size.y / 2}});
    // The shapes are built from map coordinates, which are already world coordinates, so no
    // further transform applies.
    b2Transform identity;
    identity.SetIdentity();
    int hits = 0;
    for (auto _ : state) {
        for (Transform* body : s.bodies) {
            Vec2 p = body->position().xy();
            for (int r = 0; r < 10; ++r) {
                Vec2 o = p + s.rays.origin[r];
                Vec2 e = o + s.rays.dir[r] * s.rays.length[r];
                // The ray runs from p1 to p2 with a maximum fraction of 1, so a fraction of 0.5
                // means a hit halfway along.
                b2RayCastInput in{{o.x, o.y}, {e.x, e.y}, 1};
                // Starts beyond any fraction the cast can return, so a value still above 1 after
                // the loop means a miss.
                float best = 2;
                for (const b2PolygonShape& shape : shapes) {
                    // Box2D's polygon ray cast reports no hit when the ray starts inside the
                    // shape, so that case is tested first. It counts as a hit at distance zero,
                    // and nothing can be nearer, so the search ends.
                    if (shape.TestPoint(identity, in.p1)) {
                        best = 0;
                        break;
                    }
                    b2RayCastOutput out;
                    if (shape.RayCast(&out, in, identity, 0) && out.fraction < best)
                        best = out.fraction;
                }
                hits += best <= 1 ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["shapes"] = static_cast<double>(shapes.size());
}
BENCHMARK(BM_BruteForceRaysPerFrame)->Unit(benchmark::kMicrosecond);

// One fixed step's trigger pass in a level: 150 coin triggers along the map, 40 moving bodies
// each with a trigger box; about a tenth of the bodies touch a coin at any time.
void BM_TriggerPassPerFixedStep(benchmark::State& state) {
    Scene& s = TheScene();
    // The library may call this function several times while it settles on an iteration count.
    // Without the flag, each call would add another 150 coins to the shared scene.
    static bool built = false;
    if (!built) {
        built = true;
        for (int i = 0; i < 150; ++i) {
            GameObject* coin = s.world.CreateGameObject("coin");
            // A coin spans 0.15 to 0.45 above a three-row surface, within a body's height there,
            // so the two overlap once their centres are less than 0.4 apart in x (0.25 + 0.15).
            coin->transform().SetPosition({i * 0.75f, -5.26f + 3 * kCell + 0.3f});
            auto* box = coin->AddComponent<BoxCollider2D>();
            box->SetSize({0.3f, 0.3f});
            box->isTrigger = true;
        }
        for (Transform* body : s.bodies)
            body->gameObject().GetComponent<BoxCollider2D>()->isTrigger = true;
        s.world.Frame(0);
    }
    PhysicsSystem& physics = s.world.System<PhysicsSystem>();
    int frame = 0;
    // 130 steps cover the full 120-frame walk of MoveAll.
    for (int warm = 0; warm < 130; ++warm) {  // both directions of the walk: contacts peak
        s.MoveAll(frame++);
        physics.OnFixedStep();
    }
    bench::StartCountingAllocations();
    for (auto _ : state) {
        s.MoveAll(frame++);
        // Called directly instead of through World::Frame, so the timing covers the moves and this
        // step but no other frame work.
        physics.OnFixedStep();
    }
    ReportAllocations(state);
}
BENCHMARK(BM_TriggerPassPerFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
