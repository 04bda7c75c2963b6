/*
 * Checks collider bounds, polygon paths, rigidbody ownership and the physics trees behind
 * raycasts, on small scenes built in a fixture's world. The tests change transforms, activity or
 * paths and then query at once, mostly without running a frame, so bounds and raycasts must follow
 * a change immediately. Frames are run only where a tree rebuild is under test. Raycasts show
 * whether a shape can be found, and the proxy count shows whether stale or duplicate entries
 * remain.
 */
#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

using Collider = PhysicsFixture;

// The tolerance is there because scaling and rotating in floats does not give these decimals
// exactly.
void ExpectBounds(const Bounds2& b, Vec2 min, Vec2 max) {
    EXPECT_NEAR(b.min.x, min.x, 1e-5f);
    EXPECT_NEAR(b.min.y, min.y, 1e-5f);
    EXPECT_NEAR(b.max.x, max.x, 1e-5f);
    EXPECT_NEAR(b.max.y, max.y, 1e-5f);
}

TEST_F(Collider, BoxBoundsFollowScaleMirrorRotationAndInactiveObjects) {
    BoxCollider2D* box = Box("player", {1, 2}, {1, 2});
    // The offset moves the centre from (1, 2) to (1.5, 2.25). Half of the 1 by 2 size on either
    // side gives x from 1 to 2 and y from 1.25 to 3.25.
    box->SetOffset({0.5f, 0.25f});
    ExpectBounds(box->bounds(), {1, 1.25f}, {2, 3.25f});

    // Size by the absolute scale, offset mirrored by the negative one.
    box->transform().SetLocalScale({-2, 0.5f, 1});
    // The offset becomes (-1, 0.125) and the size 2 by 1. The centre is then (0, 2.125), and min
    // stays below max despite the negative scale.
    ExpectBounds(box->bounds(), {-1, 1.625f}, {1, 2.625f});

    box->transform().SetLocalScale({1, 1, 1});
    box->transform().SetLocalEulerAngles({0, 0, 90});
    // A quarter turn takes the offset to (-0.25, 0.5), so the centre is (0.75, 2.5), and width and
    // height change places to 2 by 1.
    ExpectBounds(box->bounds(), {-0.25f, 2}, {1.75f, 3});

    // The map loader reads the size of an inactive player's box.
    box->transform().SetLocalEulerAngles({0, 0, 0});
    box->gameObject().SetActive(false);
    // The object moves while it is inactive, so the bounds have to come from the current transform
    // and not from what was last stored for queries.
    box->transform().SetPosition({10, 0, 0});
    ExpectBounds(box->bounds(), {10, -0.75f}, {11, 1.25f});
    EXPECT_FALSE(Physics2D::Raycast({10.5f, 5}, {0, -1}, 10)) << "inactive: no hits";

    // A collapsed box has a place but no area.
    box->gameObject().SetActive(true);
    // Zero x scale removes both the width and the x offset, which leaves a vertical line at x =
    // 10. The ray down that very line must miss.
    box->transform().SetLocalScale({0, 1, 1});
    ExpectBounds(box->bounds(), {10, -0.75f}, {10, 1.25f});
    EXPECT_FALSE(Physics2D::Raycast({10, 5}, {0, -1}, 10));
    box->transform().SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Physics2D::Raycast({10.5f, 5}, {0, -1}, 10));
}

TEST_F(Collider, BoundsOfATemplateObjectBeforeItWakes) {
    Template player("Player", [](GameObject& root) {
        root.AddComponent<BoxCollider2D>()->SetSize({0.5f, 1});
        // Switched off inside the builder, so the object is never active before its bounds are
        // read. They must still use the spawn position: half of 0.5 by 1 around (3, 4).
        root.SetActive(false);
    });
    GameObject* go = world.Instantiate(player, {3, 4, 0});
    ASSERT_FALSE(go->activeInHierarchy());
    ExpectBounds(go->GetComponent<BoxCollider2D>()->bounds(), {2.75f, 3.5f}, {3.25f, 4.5f});
}

TEST_F(Collider, MapPolygonsLoadAndBadPathsAreRejectedWithoutAnAbort) {
    LogCapture log;
    GameObject* level = world.CreateGameObject("Collider");
    auto* poly = level->AddComponent<PolygonCollider2D>();
    // The map loader's points for an object at (112, 560): pixels to units, y down to y up.
    EXPECT_TRUE(poly->SetPath(0, {{1.12f, -5.6f}, {1.68f, -5.6f}, {1.68f, -6.16f}}));
    ExpectBounds(poly->bounds(), {1.12f, -6.16f}, {1.68f, -5.6f});
    // The top edge lies at y = -5.6, so the ray meets it after 0.6 of its length of 1. The points
    // run clockwise, so this winding must be accepted too.
    EXPECT_TRUE(Physics2D::Raycast({1.6f, -5}, {0, -1}, 1));
    EXPECT_TRUE(log.Lines().empty());

    // The first and third edges cross at (0.5, 0.5).
    EXPECT_FALSE(poly->SetPath(1, {{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
    EXPECT_TRUE(log.Contains("path 1 rejected: it crosses itself"));
    EXPECT_FALSE(poly->SetPath(2, {{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(log.Contains("path 2 rejected: it has no area"));
    // A rejected path still takes up its index: the count reaches 3 though paths 1 and 2 hold no
    // points.
    EXPECT_EQ(poly->pathCount(), 3);
    EXPECT_TRUE(poly->GetPath(1).empty());
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 3}, {0, -1}, 5)) << "a rejected path adds nothing";
    EXPECT_TRUE(Physics2D::Raycast({1.6f, -5}, {0, -1}, 1)) << "the good path stays";

    // Replacing a path replaces its pieces in the tree.
    PhysicsSystem& physics = world.System<PhysicsSystem>();
    EXPECT_EQ(physics.proxyCount(), 1u);
    EXPECT_TRUE(poly->SetPath(0, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}));
    // The L is concave and needs more than one convex piece. Comparing with pieceCount keeps the
    // test free of how it is split, and still catches pieces of the old triangle left in the tree.
    EXPECT_EQ(physics.proxyCount(), static_cast<size_t>(poly->pieceCount()));
    EXPECT_FALSE(Physics2D::Raycast({1.6f, -5}, {0, -1}, 1));
    EXPECT_TRUE(Physics2D::Raycast({1.5f, 3}, {0, -1}, 5));
    // At x = 1.5 the L is 1 high, so a ray from y = 3 needs a length of 2 to touch it. At 1.9 it
    // ends at y = 1.1, inside the notch.
    EXPECT_FALSE(Physics2D::Raycast({1.5f, 3}, {0, -1}, 1.9f)) << "the notch of the L is empty";
}

TEST_F(Collider, RigidbodyGroupsItsObjectAndDescendantsWithoutTheirOwn) {
    GameObject* player = world.CreateGameObject("player");
    auto* body = player->AddComponent<Rigidbody2D>();
    BoxCollider2D* head = Box("head", {0, 1}, {1, 0.2f}, kPlayer, &player->transform());
    GameObject* rider = world.CreateGameObject("rider", &player->transform());
    // A descendant with its own body belongs to that body, even though its parent has one as well.
    // The head has none and goes to the player.
    auto* own = rider->AddComponent<Rigidbody2D>();
    auto* riderBox = rider->AddComponent<BoxCollider2D>();
    BoxCollider2D* loose = Box("loose", {5, 5}, {1, 1});
    EXPECT_EQ(head->attachedRigidbody(), body);
    EXPECT_EQ(riderBox->attachedRigidbody(), own);
    EXPECT_EQ(loose->attachedRigidbody(), nullptr);

    // Switching the body off takes its head collider out of queries, and switching it on brings it
    // back, with no frame in between. The mask limits the ray to the layer the head was created
    // on.
    body->simulated = false;
    EXPECT_FALSE(Physics2D::Raycast({0, 3}, {0, -1}, 5, LayerMask::GetMask("Player")));
    body->simulated = true;
    EXPECT_TRUE(Physics2D::Raycast({0, 3}, {0, -1}, 5, LayerMask::GetMask("Player")));
}

}  // namespace

namespace {

TEST_F(Collider, ALevelBuiltAtOnceGetsItsTreeRebuiltAndStaysQueryable) {
    std::vector<BoxCollider2D*> blocks;
    for (int i = 0; i < 100; ++i)
        blocks.push_back(Box("block", {i * 0.56f, 0}, {0.56f, 0.56f}));
    PhysicsSystem& physics = world.System<PhysicsSystem>();
    // The rebuild happens while a frame runs, not when the blocks are added. The second frame adds
    // nothing and so must not rebuild again.
    world.Frame(0);
    EXPECT_EQ(physics.treeRebuilds(), 1);
    world.Frame(0);
    EXPECT_EQ(physics.treeRebuilds(), 1) << "only after a burst";

    // The blocks lie edge to edge, so a tree entry tied to the wrong collider would return a
    // neighbour. First, middle and last are sampled.
    for (int i : {0, 37, 99})
        EXPECT_EQ(Physics2D::Raycast({i * 0.56f, 2}, {0, -1}, 5).collider, blocks[i]);
    blocks[37]->transform().SetPosition({0.56f * 37, 3, 0});
    // The moved block's top is at 3 + 0.28 = 3.28, and 5 - 3.28 = 1.72. No frame runs after the
    // move, so the query must see it straight away.
    EXPECT_NEAR(Physics2D::Raycast({0.56f * 37, 5}, {0, -1}, 5).distance, 1.72f, 1e-5f);
    blocks[50]->gameObject().SetActive(false);
    EXPECT_FALSE(Physics2D::Raycast({0.56f * 50, 2}, {0, -1}, 5));
    // Switching off one of the 100 blocks removes its entry, while the moved block still has
    // exactly one.
    EXPECT_EQ(physics.proxyCount(), 99u);
}

}  // namespace

namespace {

// A pooled object wakes at the origin and is placed afterwards, which takes it to the moving
// tree before the end of the frame; a level of nothing else leaves the still tree empty or
// nearly so by the time it would be rebuilt.
TEST(ColliderBurst, CollidersPlacedAfterSpawningWithAnyMixOfStillOnesStayQueryable) {
    // GoogleTest fixtures are abstract until TestBody is defined. The empty body allows a fresh
    // fixture, and so a fresh world, to be created for each case inside one test.
    struct Scene : PhysicsFixture {
        void TestBody() override {}
    };
    struct Case {
        int placed, still;
    };
    // The cases leave none, one, two or three still colliders beside many moved ones, since an
    // empty or nearly empty tree is the edge case for a rebuild.
    for (Case c : {Case{70, 0}, Case{70, 1}, Case{70, 2}, Case{64, 0}, Case{200, 3}}) {
        SCOPED_TRACE(std::to_string(c.placed) + " placed, " + std::to_string(c.still) + " still");
        Scene scene;
        std::vector<BoxCollider2D*> coins;
        for (int i = 0; i < c.placed; ++i) {
            coins.push_back(scene.Box("coin", {0, 0}, {0.3f, 0.3f}, PhysicsFixture::kItem));
            // Moving the coin after creating it is the point of the test: adding it at its final
            // place would leave it among the still colliders.
            coins.back()->transform().SetPosition({i * 0.56f, 1, 0});
        }
        for (int i = 0; i < c.still; ++i)
            scene.Box("ground", {i * 0.56f, 0}, {0.56f, 0.56f});
        // The first frame deals with the burst, and the second runs on the trees it left behind.
        scene.world.Frame(0);
        scene.world.Frame(0);
        // Coins are 0.3 wide and 0.56 apart, and the ground ends well before x = 2.8, so this ray
        // can meet only coin 5.
        EXPECT_EQ(Physics2D::Raycast({0.56f * 5, 3}, {0, -1}, 5).collider, coins[5]);
        EXPECT_EQ(scene.world.System<PhysicsSystem>().proxyCount(),
                  static_cast<size_t>(c.placed + c.still));
    }
}

}  // namespace
