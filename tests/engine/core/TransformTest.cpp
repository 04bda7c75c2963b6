/*
 * Checks that changing a transform's parent keeps its place in the world, and that scale and
 * active state pass down from parent to child. Each test builds a small hierarchy in its own World
 * and compares world values with local ones.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Transform, ReparentingKeepsWorldPositionRotationAndScale) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    parent->transform().SetPosition({2, 3, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = world.CreateGameObject("c");
    child->transform().SetPosition({5, 1, -5});
    child->transform().SetLocalEulerAngles({0, 0, 30});

    // The world values stay, so the local ones must change: the offset (3, -2), turned back by 90
    // degrees and halved, becomes (-1, -1.5), with an angle of -60 and a scale of 0.5.
    child->transform().SetParent(&parent->transform());
    ExpectNear(child->transform().position(), {5, 1, -5});
    ExpectNear(child->transform().lossyScale(), {1, 1, 1});
    EXPECT_NEAR(child->transform().eulerAngles().z, 30, 1e-3);

    parent->transform().Translate({1, 0, 0});
    // The parent is turned by 90 degrees, yet the child moves along world x: Translate does not
    // follow the parent's own axes.
    ExpectNear(child->transform().position(), {6, 1, -5});

    child->transform().SetParent(nullptr);
    ExpectNear(child->transform().position(), {6, 1, -5});
    EXPECT_NEAR(child->transform().localEulerAngles().z, 30, 1e-3);
}

TEST(Transform, SameParentIsANoOpAndMirroringFlipsChildren) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    GameObject* child = world.CreateGameObject("c", &parent->transform());
    child->transform().SetLocalPosition({1, 0.5f, 0});
    uint64_t before = child->transform().version();
    child->transform().SetParent(&parent->transform());
    EXPECT_EQ(child->transform().version(), before);

    parent->transform().SetLocalScale({-1, 1, 1});
    ExpectNear(child->transform().position(), {-1, 0.5f, 0});
    EXPECT_FLOAT_EQ(child->transform().lossyScale().x, -1);
}

TEST(Transform, ParentingIntoAnInactiveTreeDeactivates) {
    World world;
    GameObject* parent = world.CreateGameObject("p");
    parent->SetActive(false);
    GameObject* child = world.CreateGameObject("c");
    EXPECT_TRUE(child->activeInHierarchy());
    child->transform().SetParent(&parent->transform());
    EXPECT_FALSE(child->activeInHierarchy());
    // Only the inherited state changed; the child's own flag stays on.
    EXPECT_TRUE(child->activeSelf());
}

}  // namespace
