/*
 * Takes a turtle's shell through its states: left behind by a stomp, at rest, kicked, harmful
 * after a grace period, stopped by a landing and back in the pool. A kick is given either by
 * placing the player against the shell or by calling OnCollidingObject with the player's collider
 * while the player stays far to the left, which sends the shell right. isMoving tells a sliding
 * shell from a resting one, and isActive tells whether a touch hurts. Distances are mostly worked
 * out from the sliding speed of 6 units/s.
 */
#include <gtest/gtest.h>

#include "HazardScene.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/TurtleShield.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/StomptableObject.h"
#include "game/player/BasePlayerBullet.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/ProjectileTemplates.h"

using namespace engine;
using game::EnemyTurtleMove;
using game::HazardTemplates;
using game::PlayerState;
using game::SimplePool;
using game::TurtleShield;

namespace {

class Shell : public hazard_test::HazardScene {
protected:
    // A resting shell on the ground at x, as a stomp leaves it.
    TurtleShield* RestingShell(float x) {
        auto* shell = Place(HazardTemplates::Shell(), x)->GetComponent<TurtleShield>();
        Run(0.2f);  // settles on the ground
        return shell;
    }
    float ShellX(TurtleShield* s) const { return s->transform().position().x; }
};

// The facing is read while the turtle still walks, for comparison with the shell that replaces it.
// The player is set above the turtle with a downward speed, so that the contact counts as a stomp.
TEST_F(Shell, AStompedTurtleLeavesARestingShellFacingAsItDidAndThePlayerBounces) {
    ActivationArea({0, 0}, {10, 5});
    auto* turtle = Place(HazardTemplates::TortoiseMove(), 2)->GetComponent<EnemyTurtleMove>();
    SpawnPlayer(-3);
    Run(0.5f);
    ASSERT_TRUE(turtle->isActive);
    const float facing = turtle->transform().lossyScale().x;  // walking left
    const Vec3 shellAt = turtle->shieldTransform->position();
    PlacePlayer(shellAt.x, 0.9f, -2);
    ASSERT_TRUE(RunUntil([&] { return !turtle->gameObject().activeSelf(); }, 1));
    EXPECT_EQ(Played("enemy_die"), 0) << "no death sound for a turtle that leaves its shell";
    Frame();
    EXPECT_GT(body->vectorSpeed.y, 0) << "the player bounced";
    auto* shell = World::Current().FindObjectOfType<TurtleShield>();
    ASSERT_NE(shell, nullptr);
    // Compared with the turtle's shield point as it is now, not with shellAt, because the turtle
    // kept walking until the stomp. The inactive turtle can still be read.
    EXPECT_NEAR(ShellX(shell), turtle->shieldTransform->position().x, 0.05f);
    EXPECT_FLOAT_EQ(shell->transform().localScale().x, facing) << "faces the way the turtle did";
    EXPECT_FALSE(shell->isMoving);
    Run(0.5f);
    EXPECT_NEAR(shell->transform().position().y, 0.19f + 0.01f, 0.02f) << "rests on the ground";
    EXPECT_NEAR(ShellX(shell), shellAt.x, 0.1f) << "and stays put";
}

// The bolt starts 3 units to the left and flies right into the turtle. The wait of 2 s before the
// last check gives a shell that came late time to appear.
TEST_F(Shell, ATurtleShotByABulletDiesAndLeavesNoShell) {
    ActivationArea({0, 0}, {10, 5});
    auto* turtle = Place(HazardTemplates::TortoiseMove(), 2)->GetComponent<EnemyTurtleMove>();
    Run(0.2f);
    GameObject* bolt = SimplePool::Spawn(&game::ProjectileTemplates::FireBolt(), {-1, 0.3f, 0},
                                         Quat::Identity(), true);
    bolt->GetComponent<game::BasePlayerBullet>()->Init(1);
    ASSERT_TRUE(RunUntil([&] { return turtle->isDie; }, 1));
    EXPECT_FALSE(bolt->activeSelf());
    EXPECT_TRUE(turtle->gameObject().activeSelf()) << "thrown up and falling, not replaced";
    EXPECT_EQ(Played("enemy_die"), 1);
    Run(2);
    EXPECT_EQ(World::Current().FindObjectOfType<TurtleShield>(true), nullptr);
}

// A player on the left (-1) has to send the shell right (1), and the other way round.
TEST_F(Shell, TouchingARestingShellSendsItAwayFromThePlayer) {
    struct Case {
        float playerSide;
        int expected;
    } cases[] = {{-1, 1}, {1, -1}};
    SpawnPlayer(-10);
    for (const Case& c : cases) {
        TurtleShield* shell = RestingShell(0);
        PlacePlayer(c.playerSide * 0.45f, 0.01f, 0);
        ASSERT_TRUE(RunUntil([&] { return shell->isMoving; }, 0.2f)) << c.playerSide;
        EXPECT_EQ(shell->baseObjectController->direction, c.expected);
        // Taken away so that the player does not get in the way of the slide being measured: 0.5 s
        // at 6 units/s makes 3 units.
        PlacePlayer(-10, 0.01f, 0);
        Run(0.5f);
        EXPECT_NEAR(ShellX(shell), c.expected * 3.0f, 0.6f) << "slides at 6 units/s";
        SimplePool::Despawn(&shell->gameObject());
    }
}

TEST_F(Shell, AKickedShellSparesThePlayerFor0_3sThenHurtsOnEveryTouch) {
    SpawnPlayer(-10, PlayerState::BIG);
    Vulnerable();
    TurtleShield* shell = RestingShell(0);
    shell->OnCollidingObject(*player->bodyCollider);  // kicked from the left (player far left)
    ASSERT_TRUE(shell->isMoving);
    // Touches inside the grace period change nothing.
    Run(0.25f);
    shell->OnCollidingObject(*player->bodyCollider);
    EXPECT_EQ(player->currentState, PlayerState::BIG);
    Run(0.1f);
    EXPECT_TRUE(shell->isActive);
    shell->OnCollidingObject(*player->bodyCollider);
    EXPECT_EQ(player->currentState, PlayerState::NORMAL) << "hurt once the shell is active";
}

TEST_F(Shell, LandingOnASlidingShellStopsItAndARestingOneIgnoresTheStomp) {
    SpawnPlayer(-10);
    TurtleShield* shell = RestingShell(0);
    shell->OnStomptable(0, &player->gameObject());
    EXPECT_FALSE(shell->isMoving) << "nothing to stop";

    // A touch sets the resting shell sliding; the ignored stomp before it left it free to be
    // kicked.
    shell->OnCollidingObject(*player->bodyCollider);
    Run(0.5f);
    ASSERT_TRUE(shell->isMoving);
    const float x = ShellX(shell);
    // The lead of 0.3 units is what the shell covers in 0.05 s, so it slides under the falling
    // player.
    PlacePlayer(x + 0.6f * 0.5f, 0.7f, -3);  // falling onto it, slightly ahead
    ASSERT_TRUE(RunUntil([&] { return !shell->isMoving; }, 0.5f));
    EXPECT_GT(body->vectorSpeed.y, 0) << "the detector bounced the player";
    EXPECT_FALSE(player->isDie);
    const float stopped = ShellX(shell);
    Run(0.5f);
    EXPECT_NEAR(ShellX(shell), stopped, 0.01f) << "at rest again";
}

// The target has 100 points, enough to outlast both passes, so the damage can be counted. The
// first count is taken at the turn, which separates the way out from the way back.
TEST_F(Shell, ASlidingShellHitsEveryEnemyItOverlapsOncePerStepAndTurnsAtWalls) {
    SpawnPlayer(-10);
    game::EnemyHealth* tough = Target({2, 0.25f}, 100);
    Solid({4.5f, 1}, {1, 2});  // a wall ahead
    TurtleShield* shell = RestingShell(0);
    shell->OnCollidingObject(*player->bodyCollider);
    // Across the target and back: each pass overlaps for about (0.5 + 0.5) / 6 s of fixed steps.
    ASSERT_TRUE(RunUntil([&] { return shell->baseObjectController->direction == -1; }, 2));
    const int firstPass = Lost(tough);
    // About 1/6 s of overlap with a hit per step gives 5 to 12 hits for steps between roughly
    // 0.033 and 0.014 s.
    EXPECT_GE(firstPass, 5);
    EXPECT_LE(firstPass, 12);
    // The wall is 1 wide, so its face is at 4, and the shell's centre stops 0.25 before it, at
    // 3.75.
    EXPECT_LT(ShellX(shell), 4.5f - 0.5f - 0.25f + 0.02f) << "stopped at the wall's face";
    // At 6 units/s this is 9 units, from 3.75 to about -5: past the target and past 0, but short
    // of the player at -10.
    Run(1.5f);
    EXPECT_GT(Lost(tough), firstPass) << "hit again on the way back";
    EXPECT_LT(ShellX(shell), 0) << "kept sliding after the turn";
    EXPECT_TRUE(shell->isMoving);
}

TEST_F(Shell, AKickedShellKnocksOutAWalkingEnemyAndSlidesOn) {
    ActivationArea({0, 0}, {10, 5});
    SpawnPlayer(-10);
    auto* mushroom =
        Place(game::EnemyTemplates::Mushroom(), 4)->GetComponent<game::BaseEnemyController>();
    // The 0.2 s the shell takes to settle also give the area time to wake the mushroom, which the
    // next check relies on.
    TurtleShield* shell = RestingShell(0);
    ASSERT_TRUE(mushroom->isActive);
    shell->OnCollidingObject(*player->bodyCollider);
    ASSERT_TRUE(RunUntil([&] { return mushroom->isDie; }, 1.5f));
    EXPECT_EQ(Played("enemy_die"), 1);
    EXPECT_TRUE(shell->isMoving) << "it does not stop at an enemy";
    EXPECT_EQ(shell->baseObjectController->direction, 1);
}

TEST_F(Shell, AShellThatFallsOutOfTheWorldGoesBackToThePoolAtRest) {
    const Template& t = HazardTemplates::Shell();
    TurtleShield* shell = Place(t, 25)->GetComponent<TurtleShield>();  // past the ground's end
    // Set by hand, without a kick, so that the shell enters the fall as a moving one. It has to be
    // cleared on the way to the pool, or the next shell taken from there would start out moving.
    shell->isMoving = true;
    ASSERT_TRUE(RunUntil([&] { return !shell->gameObject().activeSelf(); }, 3));
    EXPECT_EQ(SimplePool::GetStackCount(&t), 1);
    EXPECT_FALSE(shell->isMoving);
}

}  // namespace
