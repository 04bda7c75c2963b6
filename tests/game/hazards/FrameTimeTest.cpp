// The hazards' motion and timers at 30, 60 and 300 frames a second: the same slides, turns,
// grace periods and life times whatever the frame rate.
#include <gtest/gtest.h>

#include "HazardScene.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/TurtleShield.h"
#include "game/player/PlayerBoomerang.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/ProjectileTemplates.h"

using namespace engine;
using game::HazardTemplates;
using game::SimplePool;

namespace {

// The parameter is the length of one frame in seconds, and both helpers hand it to the scene. A
// test here that called Run or RunUntil without it would not vary with the parameter.
class AtFrameTime : public hazard_test::HazardScene, public ::testing::WithParamInterface<float> {
protected:
    float dt() const { return GetParam(); }
    void RunFor(float seconds) { Run(seconds, dt()); }
    template <class Done>
    bool Until(Done&& done, float seconds) {
        return RunUntil(done, seconds, dt());
    }
};

// The kick comes from a player far to the left, so the shell slides right. Checks at 0.28 s and
// 0.32 s bracket the grace period; the 0.04 s between them is just longer than one frame at 30 a
// second.
TEST_P(AtFrameTime, AKickedShellSlidesTurnsAtAWallAndHurtsOnlyAfterItsGrace) {
    SpawnPlayer(-10);
    Solid({4, 1}, {0.5f, 2});
    auto* shell = Place(HazardTemplates::Shell(), 0)->GetComponent<game::TurtleShield>();
    RunFor(0.2f);
    shell->OnCollidingObject(*player->bodyCollider);
    RunFor(0.28f);
    EXPECT_FALSE(shell->isActive);
    RunFor(0.04f);
    EXPECT_TRUE(shell->isActive);
    ASSERT_TRUE(Until([&] { return shell->baseObjectController->direction == -1; }, 1));
    // The wall is 0.5 wide around 4, so its face is at 3.75, and the shell's right edge is 0.25
    // from its centre.
    const float wallFace = 4 - 0.25f;
    EXPECT_LT(shell->transform().position().x + 0.25f, wallFace + 0.01f) << "never inside the wall";
    EXPECT_GT(shell->transform().position().x + 0.25f, wallFace - 0.15f);
    EXPECT_NEAR(shell->transform().position().y, 0.19f + 0.01f, 0.02f) << "on the ground";
}

// The near wall spans 0.3 to 0.5 and the far one 2.9 to 3.1. An end between 2.3 and 2.9 therefore
// means the first let the bullet through and the second stopped it.
TEST_P(AtFrameTime, ACannonBulletPassesTheNearWallAndExplodesOnTheFarOne) {
    Solid({0.4f, 1}, {0.2f, 2});
    Solid({3, 1}, {0.2f, 2});
    auto* bullet = SimplePool::Spawn<game::BulletCannon>(&HazardTemplates::CannonBullet());
    bullet->transform().SetPosition({0, 0.6f, 0});
    bullet->StartMove(1);
    ASSERT_TRUE(Until([&] { return !bullet->gameObject().activeSelf(); }, 2));
    EXPECT_GT(bullet->transform().position().x, 2.3f);
    EXPECT_LT(bullet->transform().position().x, 3 - 0.1f);
}

// Checks at 0.95 s and 1.05 s bracket the turn. Equal times out and back bring it home to about x
// 0.
TEST_P(AtFrameTime, ABoomerangTurnsAtHalfItsLifeAndEndsAtItsEnd) {
    GameObject* go = SimplePool::Spawn(&game::ProjectileTemplates::Boomerang(), {0, 3, 0},
                                       Quat::Identity(), true);
    auto* boomerang = go->GetComponent<game::PlayerBoomerang>();
    boomerang->Init(1);
    RunFor(0.95f);
    EXPECT_GT(boomerang->vectorSpeed.x, 0);
    RunFor(0.1f);
    EXPECT_LT(boomerang->vectorSpeed.x, 0);
    ASSERT_TRUE(Until([&] { return !go->activeSelf(); }, 1.1f));
    EXPECT_NEAR(go->transform().position().x, 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Hazards, AtFrameTime, ::testing::Values(1 / 30.0f, 1 / 60.0f, 1 / 300.0f));

}  // namespace
