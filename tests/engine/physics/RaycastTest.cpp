/*
 * Casts rays and runs point, area and tap queries against a few colliders, and compares the
 * answers with values worked out by hand. Two tests feed tables of rays through one checker, which
 * compares hit, distance, point and normal. The others change layers, enabled flags, activity or
 * transforms and query again straight away, with no world step between. So they also pin that a
 * query sees colliders as they are at the moment of the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "PhysicsTestSupport.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"

using namespace engine;

namespace {

// One row of a ray table. The rows are filled by position, so the order of the fields matters.
struct Ray {
    const char* name;
    Vec2 origin, direction;
    float length;
    bool hit;
    float distance;  // expected when hit
    Vec2 normal;     // expected when hit and not inside ({0,0}: not checked)
};

// The ASSERT leaves only this function, so after a wrong hit or miss the caller's loop still goes
// on to the next ray. The trace names the row that failed.
void Check(const Ray& r, LayerMask mask = LayerMask::All()) {
    SCOPED_TRACE(r.name);
    RaycastHit2D hit = Physics2D::Raycast(r.origin, r.direction, r.length, mask);
    ASSERT_EQ(static_cast<bool>(hit), r.hit);
    if (!r.hit) return;
    // Float fractions of a very long ray lose digits; the game's rays are short.
    const float tolerance = 1e-5f + 2e-7f * std::min(r.length, 1e4f);
    // A ray of length 5 gets a tolerance of 0.000011. The cap of 1e4 gives the infinite ray about
    // 0.002; without it the tolerance would be infinite and the check would pass on anything.
    EXPECT_NEAR(hit.distance, r.distance, tolerance);
    // The point is built from the expected distance, not the reported one, so a wrong distance
    // can't hide a wrong point. Normalising matters for rows like {0, -7}: from (0, 4), 3 units
    // along gives (0, 1), the top of the block.
    Vec2 along = r.origin + r.direction.Normalized() * r.distance;
    EXPECT_NEAR(hit.point.x, along.x, tolerance);
    EXPECT_NEAR(hit.point.y, along.y, tolerance);
    if (r.normal.x != 0 || r.normal.y != 0) {
        EXPECT_NEAR(hit.normal.x, r.normal.x, 1e-5f);
        EXPECT_NEAR(hit.normal.y, r.normal.y, 1e-5f);
    }
}

using Raycast = PhysicsFixture;

TEST_F(Raycast, BoxFromEverySideInsideAlongEdgesAndThroughCorners) {
    Box("block", {0, 0}, {2, 2});  // spans -1..1 on both axes
    // From (-2, -2) diagonally to the corner (-1, -1) is one unit on each axis, so the square root
    // of 2. The ray from (-2, 0) going down and right meets the same corner after the same
    // distance; started 0.01 lower, it is at y = -1.01 by then and misses.
    const float s2 = std::sqrt(2.0f);
    // A ray that starts inside or on the edge hits at distance 0, and its normal is the ray's
    // direction reversed, even on the left edge pointing out, where the face's own normal would be
    // {-1, 0}. A zero direction never hits, even inside. At x = 3000 neighbouring floats are about
    // 0.00024 apart, so a length of 1e-6 ends where it began.
    const Ray rays[] = {
        {"from the left", {-3, 0}, {1, 0}, 5, true, 2, {-1, 0}},
        {"from the right", {3, 0.5f}, {-1, 0}, 5, true, 2, {1, 0}},
        {"from above", {0.3f, 3}, {0, -1}, 5, true, 2, {0, 1}},
        {"from below", {-0.3f, -3}, {0, 1}, 5, true, 2, {0, -1}},
        {"just reaching", {-3, 0}, {1, 0}, 2, true, 2, {-1, 0}},
        {"just short", {-3, 0}, {1, 0}, 1.99f, false, 0, {}},
        {"pointing away", {-3, 0}, {-1, 0}, 10, false, 0, {}},
        {"unnormalised direction", {0, 4}, {0, -7}, 5, true, 3, {0, 1}},
        {"inside", {0.2f, 0.1f}, {1, 0}, 5, true, 0, {-1, 0}},
        {"inside with no length", {0.2f, 0.1f}, {1, 0}, 0, true, 0, {}},
        {"on the edge pointing out", {-1, 0}, {-1, 0}, 5, true, 0, {1, 0}},
        {"on the corner", {1, 1}, {1, 1}, 5, true, 0, {}},
        {"along the top edge", {-3, 1}, {1, 0}, 5, true, 2, {}},
        {"along the side edge downwards", {1, 3}, {0, -1}, 5, true, 2, {}},
        {"just above the top edge", {-3, 1.001f}, {1, 0}, 5, false, 0, {}},
        {"through the corner", {-2, -2}, {1, 1}, 5, true, s2, {}},
        {"touching the corner only", {-2, 0}, {1, -1}, 5, true, s2, {}},
        {"just past the corner", {-2, -0.01f}, {1, -1}, 5, false, 0, {}},
        {"zero direction outside", {-3, 0}, {0, 0}, 5, false, 0, {}},
        {"zero direction inside", {0, 0}, {0, 0}, 5, false, 0, {}},
        {"too short to leave its origin", {3000, 0}, {1, 1}, 1e-6f, false, 0, {}},
        {"infinite length", {-300, 0}, {1, 0}, Physics2D::kInfinity, true, 299, {-1, 0}},
    };
    for (const Ray& r : rays)
        Check(r);
}

TEST_F(Raycast, ConcavePolygonFromEverySide) {
    // A cup: two arms 2 wide with a notch between them, floor of the notch at y = 2.
    Polygon("cup", {{0, 0}, {6, 0}, {6, 4}, {4, 4}, {4, 2}, {2, 2}, {2, 4}, {0, 4}});
    // The upward ray from (3, 3) starts within the cup's bounds, 0..6 by 0..4, yet must miss:
    // testing bounds or a convex hull would fail here. Starts on an outline, such as the notch
    // floor or an arm's top, count as inside and give distance 0.
    const Ray rays[] = {
        {"down into the notch", {3, 5}, {0, -1}, 5, true, 3, {0, 1}},
        {"down onto an arm", {1, 5}, {0, -1}, 5, true, 1, {0, 1}},
        {"from the left", {-1, 3}, {1, 0}, 5, true, 1, {-1, 0}},
        {"from the right", {7, 1}, {-1, 0}, 5, true, 1, {1, 0}},
        {"from below", {3, -1}, {0, 1}, 5, true, 1, {0, -1}},
        {"in the notch to the right arm", {3, 3}, {1, 0}, 5, true, 1, {-1, 0}},
        {"in the notch to the left arm", {3, 3}, {-1, 0}, 5, true, 1, {1, 0}},
        {"in the notch upwards", {3, 3}, {0, 1}, 5, false, 0, {}},
        {"inside an arm", {1, 3}, {0, 1}, 5, true, 0, {}},
        {"inside the base", {3, 1}, {1, 0}, 5, true, 0, {}},
        {"on the notch floor", {3, 2}, {0, 1}, 5, true, 0, {}},
        {"on the inner corner", {4, 2}, {-1, 1}, 5, true, 0, {}},
        {"along the notch floor", {2.5f, 2.0f}, {1, 0}, 5, true, 0, {}},
        {"over the arms", {-1, 4.5f}, {1, 0}, 10, false, 0, {}},
        {"across the notch from an arm top", {1, 4}, {1, 0}, 5, true, 0, {}},
        {"diagonal into the inner corner", {3, 3}, {1, -1}, 5, true, std::sqrt(2.0f), {}},
    };
    for (const Ray& r : rays)
        Check(r);
}

TEST_F(Raycast, MasksTriggersDisabledAndNearest) {
    // Seen from x = -1, the coin begins at 0.75 and the wall at 1.5, so an unmasked ray meets the
    // coin first and a Ground ray passes it by.
    BoxCollider2D* wall = Box("wall", {2, 0}, {1, 4}, kGround);
    BoxCollider2D* coin = Box("coin", {1, 0}, {0.5f, 0.5f}, kItem);
    coin->isTrigger = true;
    const Vec2 o{-1, 0}, right{1, 0};

    EXPECT_EQ(Physics2D::Raycast(o, right, 10).collider, coin) << "triggers are hit, nearest wins";
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Ground")).collider, wall);
    EXPECT_FALSE(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Player")));
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Player", "Ground")).collider,
              wall);

    coin->SetEnabled(false);
    EXPECT_EQ(Physics2D::Raycast(o, right, 10).collider, wall);
    coin->SetEnabled(true);
    // The coin is enabled again but sits on Item, so with the wall's object inactive nothing is
    // left on Ground.
    wall->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Ground")).collider, nullptr);

    // A layer change takes effect at once.
    coin->gameObject().layer = kGround;
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Ground")).collider, coin);

    // The same for one that has moved, whose proxy is kept with its layer's: changed without a
    // move, it is found by its new layer only.
    coin->gameObject().transform().SetPosition({1.5f, 0, 0});
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Ground")).collider, coin);
    coin->gameObject().layer = kItem;
    EXPECT_FALSE(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Ground")));
    EXPECT_EQ(Physics2D::Raycast(o, right, 10, LayerMask::GetMask("Item")).collider, coin);
    std::vector<Collider2D*> found;
    // The moved coin spans x 1.25 to 1.75, inside the area. The inactive wall overlaps it too but
    // must stay out of the list.
    Physics2D::OverlapArea({1, -1}, {2, 1}, LayerMask::GetMask("Item"), found);
    EXPECT_EQ(found, std::vector<Collider2D*>{coin});
}

TEST_F(Raycast, SharedEdgeGoesToTheEarlierColliderAndBodiesRestOnTheSkin) {
    // The boxes span x 0 to 0.56 and 0.56 to 1.12 with their tops at y = 0. A ray down x = 0.56
    // meets both at distance 1, and the one created first must win, so the order of these two
    // calls matters.
    BoxCollider2D* left = Box("left", {0.28f, -0.28f}, {0.56f, 0.56f});
    Box("right", {0.84f, -0.28f}, {0.56f, 0.56f});
    RaycastHit2D hit = Physics2D::Raycast({0.56f, 1}, {0, -1}, 2);
    EXPECT_EQ(hit.collider, left);
    EXPECT_NEAR(hit.distance, 1, 1e-5f);

    // A body whose box bottom is 0.01 above the ground: the downward ray from its centre line,
    // half the height plus the skin long, still finds the ground; 0.02 above it does not.
    const float half = 0.5f;
    // The first ray starts at 0.51 and is 0.51 long, so it ends just on the top at y = 0. The
    // second starts at 0.52 with the same length and stops 0.01 above it.
    EXPECT_TRUE(Physics2D::Raycast({0.3f, 0.01f + half}, {0, -1}, half + 0.01f));
    EXPECT_FALSE(Physics2D::Raycast({0.3f, 0.02f + half}, {0, -1}, half + 0.01f));
}

TEST_F(Raycast, CollidersFollowTheirTransformsAndParents) {
    GameObject* platform = world.CreateGameObject("platform");
    BoxCollider2D* deck = Box("deck", {0, 0}, {2, 0.5f}, kGround, &platform->transform());
    EXPECT_EQ(Physics2D::Raycast({0, 3}, {0, -1}, 5).collider, deck);

    platform->transform().SetPosition({10, 0, 0});
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 5)) << "moved with its parent";
    RaycastHit2D hit = Physics2D::Raycast({10, 3}, {0, -1}, 5);
    EXPECT_EQ(hit.collider, deck);
    // The deck is 0.5 high and centred on y = 0, so its top is at 0.25, and 3 - 0.25 = 2.75.
    EXPECT_NEAR(hit.distance, 2.75f, 1e-5f);

    // Mirrored parent: the offset mirrors, the size stays positive.
    platform->transform().SetPosition({0, 0, 0});
    platform->transform().SetLocalScale({-1, 1, 1});
    deck->SetOffset({3, 0});
    // The scale of -1 takes the offset from x = 3 to x = -3. The ray at 3 must miss, which shows
    // that the deck isn't left behind on the unmirrored side.
    EXPECT_EQ(Physics2D::Raycast({-3, 3}, {0, -1}, 5).collider, deck);
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, {0, -1}, 5));

    // Turned a quarter about the view axis: the deck stands upright around (0, 3).
    platform->transform().SetLocalScale({1, 1, 1});
    platform->transform().SetLocalEulerAngles({0, 0, 90});
    // The turn takes the offset (3, 0) to (0, 3) and makes the deck 0.5 wide and 2 high. Its left
    // side is then at x = -0.25, which is 2.75 from the start of the ray.
    hit = Physics2D::Raycast({-3, 3}, {1, 0}, 5);
    EXPECT_EQ(hit.collider, deck);
    EXPECT_NEAR(hit.distance, 2.75f, 1e-4f);

    // Turning about the vertical axis only changes the drawing.
    platform->transform().SetLocalEulerAngles({0, 89, 0});
    hit = Physics2D::Raycast({3, 3}, {0, -1}, 5);
    EXPECT_EQ(hit.collider, deck);
    EXPECT_NEAR(hit.distance, 2.75f, 1e-4f);
}

TEST_F(Raycast, OverlapPointAndTapsPickTheColliderNearestTheCamera) {
    BoxCollider2D* back = Box("back", {0, 0}, {2, 2});
    BoxCollider2D* front = Box("front", {0, 0}, {1, 1}, kItem);
    // Only z changes: the lower z is nearer the camera and wins where the two boxes overlap.
    front->gameObject().transform().SetPosition({0, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), front);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, LayerMask::GetMask("Ground")), back);
    // The front box reaches only 0.5 from the centre, so at 0.9 the back one is alone.
    EXPECT_EQ(Physics2D::OverlapPoint({0.9f, 0.9f}), back);
    EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);

    struct Tapped : Behaviour {
        int taps = 0;
        void OnMouseDown() override { ++taps; }
    };
    auto* gift = back->gameObject().AddComponent<Tapped>();
    EXPECT_EQ(Physics2D::TapTarget({0, 0}), nullptr) << "only tap targets take taps";
    back->tapTarget = true;
    // The front box still covers this point, but it isn't a tap target, so the tap goes through to
    // the back one.
    EXPECT_EQ(Physics2D::TapTarget({0, 0}), back);
    EXPECT_TRUE(Physics2D::SendTap({0.5f, 0.5f}));
    EXPECT_FALSE(Physics2D::SendTap({5, 5}));
    // The tap at (5, 5) found no target, so it must not have been counted.
    EXPECT_EQ(gift->taps, 1);
}

// The area query behind "what is near me": bounds that meet the box, by layer, each collider once
// however many convex pieces it has, switched-off and moved colliders as they are now.
TEST_F(Raycast, OverlapAreaListsEachLiveColliderMeetingTheBoxOnce) {
    BoxCollider2D* near = Box("near", {1, 0}, {1, 1});
    BoxCollider2D* item = Box("item", {-1, 0}, {1, 1}, kItem);
    BoxCollider2D* off = Box("off", {0, 1}, {1, 1});
    BoxCollider2D* mover = Box("mover", {10, 0}, {1, 1});
    Box("far", {20, 0}, {1, 1});
    PolygonCollider2D* cup =
        Polygon("cup", {{-2, -4}, {4, -4}, {4, 0}, {2, 0}, {2, -2}, {0, -2}, {0, 0}, {-2, 0}});
    off->SetEnabled(false);
    mover->gameObject().transform().SetPosition({2, 1, 0});
    // Both lambdas sort by address, so the comparisons don't depend on the order in which the
    // query lists its finds.
    auto found = [](Vec2 min, Vec2 max, LayerMask mask = LayerMask::All()) {
        std::vector<Collider2D*> out;
        Physics2D::OverlapArea(min, max, mask, out);
        std::sort(out.begin(), out.end());
        return out;
    };
    auto sorted = [](std::vector<Collider2D*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(found({-3, -3}, {3, 3}), sorted({near, item, mover, cup}));
    EXPECT_EQ(found({-3, -3}, {3, 3}, LayerMask::GetMask("Item")), sorted({item}));
    // This box also lies in the cup's notch, x 0 to 2 and y -2 to 0. The cup's overall bounds
    // would meet it, but those of its convex pieces don't, so the cup isn't listed.
    EXPECT_EQ(found({1.4f, -0.4f}, {1.45f, 0.4f}), sorted({near})) << "a thin box inside one";
    EXPECT_EQ(found({5, 5}, {6, 6}), sorted({}));
    // The corners aren't swapped into order: the same box the right way round lists four colliders
    // above.
    EXPECT_EQ(found({3, 3}, {-3, -3}), sorted({})) << "min above max";
    // Taken literally, this strip along y = 0 would cross the item, so an empty list shows that
    // the query refuses infinite bounds.
    EXPECT_EQ(found({-Physics2D::kInfinity, 0}, {0, 0}), sorted({})) << "not finite";
    std::vector<Collider2D*> kept{near};
    // Only the far box, spanning 19.5 to 20.5, is added to the one already held. The mover began
    // at x = 10 and has since gone to 2.
    Physics2D::OverlapArea({19, -1}, {21, 1}, LayerMask::All(), kept);
    EXPECT_EQ(kept.size(), 2u) << "appends after what the list holds";
}

}  // namespace
