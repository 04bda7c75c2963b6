/*
 * Plays the flying dragon, the spiked ball it drops and the walking boss through short stretches
 * of simulated frames, then checks their fields, their positions and the sounds played. Two
 * fixtures build on the shared hazard scene: one takes a dragon from the pool and hangs it in the
 * air, the other places a boss and wakes it by hand. The dragon tests lay an activation area over
 * the dragon and let frames wake it. Scenarios are steered by writing public timers and rates, so
 * such a write has to come before the run that should feel it.
 */
#include <gtest/gtest.h>

#include "HazardScene.h"
#include "engine/core/Random.h"
#include "game/enemies/BossBullet.h"
#include "game/enemies/BossController.h"
#include "game/enemies/DragonController.h"
#include "game/enemies/EnemyTurtleMove.h"
#include "game/enemies/SpikeBall.h"
#include "game/items/ItemKey.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/templates/HazardTemplates.h"

using namespace engine;
using game::BossController;
using game::DragonController;
using game::HazardTemplates;
using game::SimplePool;

namespace {

class Dragon : public hazard_test::HazardScene {
protected:
    // Sets only the position, at z 1. Nothing here wakes the dragon, so a test has to add an
    // activation area around the spot and run frames before it can expect any behaviour.
    DragonController* HoveringDragon(float x, float y) {
        GameObject* go = SimplePool::Spawn(&HazardTemplates::Dragon());
        go->transform().SetPosition({x, y, 1});
        return go->GetComponent<DragonController>();
    }
    float X(const Component* c) const { return c->transform().position().x; }
    // The held ball is an object of the dragon that is switched on and off. A dropped ball is
    // something else, a SpikeBall found in the world, so holding and having dropped are checked in
    // different ways.
    static bool Holding(const DragonController* d) {
        return d->spikeBallPos->gameObject().activeSelf();
    }
};

// The patrol direction is left (-1) while the player stands 8 units to the right, so the race has
// to go against the patrol without overwriting its direction. The remaining patrol time is noted
// during the race and compared a second later, which tells a paused timer from one that ran on or
// was reset.
TEST_F(Dragon, RacesAfterAPlayerFarAheadThenResumesItsPatrolWhereItLeftOff) {
    DragonController* dragon = HoveringDragon(0, 4);
    dragon->direction = -1;
    dragon->fireRate = 100;  // no balls in this test
    SpawnPlayer(8);
    ActivationArea({0, 4}, {2, 2});
    Frame();
    Frame();
    ASSERT_TRUE(dragon->isActive);
    EXPECT_TRUE(dragon->isMoveFast) << "8 units behind the player";
    EXPECT_GT(dragon->transform().localScale().x, 0) << "faces right while racing";
    const float legLeft = dragon->timeMoveNormal;
    EXPECT_LT(legLeft, dragon->timeMoveNormalDefault) << "the entering frame still patrolled";
    const float start = X(dragon);
    Run(1);
    EXPECT_NEAR(X(dragon) - start, 4.5f, 0.1f) << "racing speed";
    EXPECT_FLOAT_EQ(dragon->timeMoveNormal, legLeft) << "the patrol timer stands while racing";
    // After one second at 4.5 units/s about 8 - 4.5 = 3.5 units are left, which take roughly 0.8 s
    // more, so the limit of 2 s leaves room.
    ASSERT_TRUE(RunUntil([&] { return !dragon->isMoveFast; }, 2));
    EXPECT_GE(X(dragon), PlayerX());
    EXPECT_LT(dragon->transform().localScale().x, 0) << "back to its old direction";
    EXPECT_EQ(dragon->direction, -1);
    const float caught = X(dragon);
    Run(0.5f);
    // Half a second of patrol covers 0.5 units, 1 unit/s against 4.5 in the race. The minus sign
    // shows that the old direction is in force again.
    EXPECT_NEAR(X(dragon), caught - 0.5f, 0.05f) << "patrolling left again";
}

// Checks at 2.9 s and 3.1 s bracket the moment when 1 s of the 4 s delay is left and the ball
// appears. With a rate of 0.5 s a fresh delay already lies inside that last second, so the next
// ball shows up in the frame after the drop.
TEST_F(Dragon, HoldsABallForTheLastSecondThenDropsItAndWithAShortRateHoldsAgainAtOnce) {
    DragonController* dragon = HoveringDragon(0, 4);
    dragon->timeMoveNormalDefault = 0;  // stays about where it is
    // The player shares the dragon's x: without a player it would not drop anything, and one far
    // ahead would set it racing.
    SpawnPlayer(0);
    ActivationArea({0, 4}, {2, 2});
    Run(2.9f);
    EXPECT_FALSE(Holding(dragon));
    Run(0.2f);
    EXPECT_TRUE(Holding(dragon)) << "the last second of 4";
    EXPECT_TRUE(dragon->isSpawnMonster);
    ASSERT_TRUE(RunUntil([&] { return !Holding(dragon); }, 1.1f));
    auto* ball = World::Current().FindObjectOfType<game::SpikeBall>();
    ASSERT_NE(ball, nullptr) << "dropped";
    EXPECT_NEAR(ball->transform().position().x, X(dragon), 0.1f);
    EXPECT_LT(ball->transform().position().y, 4 - 0.3f) << "from below the body";

    // The new rate counts only from the next drop, when a new delay is set. That is why the first
    // hold gets a limit of 5 s and the loop begins after it.
    dragon->fireRate = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return Holding(dragon); }, 5));  // the 4 s delay already running
    for (int drops = 0; drops < 2; ++drops) {
        ASSERT_TRUE(RunUntil([&] { return !Holding(dragon); }, 1.1f));
        Frame();
        EXPECT_TRUE(Holding(dragon)) << "holds again in the frame after each drop";
    }
}

// The dragon is awake, as isActive confirms, so its standing still and keeping its balls come from
// the absent player and not from being asleep.
TEST_F(Dragon, WithoutAPlayerItNeitherMovesNorDrops) {
    DragonController* dragon = HoveringDragon(0, 4);
    dragon->fireRate = 0.5f;
    ActivationArea({0, 4}, {2, 2});
    Run(2);
    EXPECT_TRUE(dragon->isActive);
    EXPECT_FLOAT_EQ(X(dragon), 0);
    EXPECT_EQ(World::Current().FindObjectOfType<game::SpikeBall>(), nullptr);
}

// The player stands right below at x 0, BIG and without protection, so a touch on the way down
// would show as a smaller state. Ending below -10 shows that the ground did not stop the body
// either.
TEST_F(Dragon, ThreeHitsDropItThroughTheLevelHurtingNoOneOnTheWay) {
    DragonController* dragon = HoveringDragon(0, 3);
    SpawnPlayer(0, game::PlayerState::BIG);
    Vulnerable();
    ActivationArea({0, 3}, {2, 2});
    Run(0.1f);
    for (int hit = 0; hit < 3; ++hit)
        dragon->healthController->TakeDamage(1, nullptr);
    // Death is set at once by the third hit, while the object stays active for the fall; the wait
    // that follows is for the end of that fall.
    EXPECT_TRUE(dragon->isDie);
    EXPECT_FALSE(Holding(dragon));
    ASSERT_TRUE(RunUntil([&] { return !dragon->gameObject().activeSelf(); }, 3));
    EXPECT_LT(dragon->transform().position().y, -10);
    EXPECT_EQ(player->currentState, game::PlayerState::BIG) << "it fell through the player";
}

// The player is at -2 and the ball comes down at 1, so the enemy that replaces it has to start
// towards -1. The counter goes from 7 to 8 and the enemy's z comes out as 1 + 8 = 9.
TEST_F(Dragon, ASpikeBallLandingRightOfThePlayerBecomesAnEnemyWalkingLeftOneStepDeeper) {
    SpawnPlayer(-2);
    ActivationArea({0, 0}, {6, 4});
    Frame();  // the rules start with a fresh counter
    // Written after the first frame, because the start of the rules would overwrite an earlier
    // value.
    gameplay->indexEnemy = 7;
    GameObject* ball = SimplePool::Spawn(&HazardTemplates::SpikeBall());
    ball->transform().SetPosition({1, 3, 1});
    ASSERT_TRUE(RunUntil([&] { return !ball->activeSelf(); }, 2)) << "landed on the ground";
    auto* enemy = World::Current().FindObjectOfType<game::EnemyTurtleMove>();
    ASSERT_NE(enemy, nullptr);
    EXPECT_FLOAT_EQ(enemy->transform().position().z, 1 + 8) << "the next depth of the counter";
    EXPECT_EQ(gameplay->indexEnemy, 8);
    EXPECT_EQ(enemy->baseEnemyMove->startDirection, -1);
    const float x0 = X(enemy);
    Run(1);
    EXPECT_TRUE(enemy->isActive);
    EXPECT_LT(X(enemy), x0 - 0.9f) << "woken and walking towards the player";
}

class Boss : public hazard_test::HazardScene {
protected:
    // Active draws the fire, jump and move timers, so a test that wants its own values has to
    // write them after this returns.
    BossController* Woken(float x) {
        auto* boss = Place(HazardTemplates::Boss(), x)->GetComponent<BossController>();
        boss->Active();
        return boss;
    }
    // Both ends count as inside, and x has to be the lower bound: a range with its ends swapped
    // would hold no value.
    static bool In(float v, Vec2 range) { return v >= range.x && v <= range.y; }
};

// Takes the boss from a pause through a walk to the next pause. The player changes sides before
// each change, from -4 to 6 and then to -2, so the facing read afterwards shows that the boss
// looked at the player again.
TEST_F(Boss, WakingDrawsEveryTimerFromItsRangeAndAPauseEndsFacingThePlayer) {
    // A fixed seed gives the same timers on each run, so whether a wait fits its 2 s limit does
    // not vary from run to run.
    Random::InitState(7);
    SpawnPlayer(-4);
    BossController* boss = Woken(2);
    EXPECT_TRUE(In(boss->timeOutFire, boss->rangeFirerate));
    EXPECT_TRUE(In(boss->timeOutJump, boss->rangeTimeJump));
    EXPECT_TRUE(In(boss->timeOutMove, boss->rangeTimeOutMove));
    EXPECT_FALSE(boss->isMove);
    // The player goes round to its right; the first walk heads there.
    PlacePlayer(6, 0.01f, 0);
    ASSERT_TRUE(RunUntil([&] { return boss->isMove; }, 2));
    EXPECT_TRUE(In(boss->timeMove, boss->rangeTimeMove));
    EXPECT_TRUE(boss->baseObjectController->isMoveRight);
    // The player jumps back over it; the walk ends turned towards the player, standing.
    PlacePlayer(-2, 0.01f, 0);
    ASSERT_TRUE(RunUntil([&] { return !boss->isMove; }, 2));
    // Facing and walking are separate: isMoveRight keeps the side while direction is 0, so a
    // standing boss still has a way to face.
    EXPECT_FALSE(boss->baseObjectController->isMoveRight);
    EXPECT_EQ(boss->baseObjectController->direction, 0);
    EXPECT_FLOAT_EQ(boss->baseObjectController->vectorSpeed.x, 0);
    const float x = boss->transform().position().x;
    Run(0.3f);
    EXPECT_NEAR(boss->transform().position().x, x, 0.01f);
}

// The boss is at 2 and the walls at -1 and 5, so the shot has 3 units to go on either side.
TEST_F(Boss, ItFiresTheWayItFacesAndItsShotEndsAtTheFirstWall) {
    SpawnPlayer(-8);
    BossController* boss = Woken(2);
    boss->timeOutMove = 100;  // stands still
    struct Case {
        int facing;
        float wallX;
    } cases[] = {{-1, -1}, {1, 5}};
    for (const Case& c : cases) {
        // The first call turns the boss and the second stops it. The facing outlives the stop, and
        // that is what Fire uses.
        boss->baseObjectController->SetMoveDirection(c.facing);
        boss->baseObjectController->SetMoveDirection(0);
        GameObject* wall = Solid({c.wallX, 1}, {0.4f, 2});
        boss->Fire();
        EXPECT_TRUE(In(boss->timeOutFire, boss->rangeFirerate));
        auto* bullet = World::Current().FindObjectOfType<game::BossBullet>();
        ASSERT_NE(bullet, nullptr);
        // Multiplying by the facing lets one check serve both sides: a shot to the left has x
        // speed -speed, and -speed * -1 is speed again.
        EXPECT_EQ(bullet->speedMove.x * static_cast<float>(c.facing), bullet->speed);
        ASSERT_TRUE(RunUntil([&] { return !bullet->gameObject().activeSelf(); }, 2)) << c.facing;
        const float gap = std::abs(bullet->transform().position().x - c.wallX);
        // The terms add up to 0.6 units from the wall's centre, 0.2 of them half the wall's width.
        // A shot that ended near the boss, 3 units off, or well past the wall would fail.
        EXPECT_LT(gap, 0.2f + 0.2f + 0.1f + 0.1f) << "ended at the wall's face";
        wall->SetActive(false);
    }
    EXPECT_EQ(Played("boss_bullet"), 2);
}

TEST_F(Boss, ItsShotHurtsThePlayerAndEndsInTheSameStep) {
    SpawnPlayer(-2, game::PlayerState::BIG);
    Vulnerable();
    BossController* boss = Woken(2);
    // With both timers far off the boss stays where it is, on the ground, while its shot flies.
    boss->timeOutMove = boss->timeOutJump = 100;
    boss->Fire();
    auto* bullet = World::Current().FindObjectOfType<game::BossBullet>();
    ASSERT_TRUE(RunUntil([&] { return !bullet->gameObject().activeSelf(); }, 2));
    EXPECT_EQ(player->currentState, game::PlayerState::NORMAL);
    // The shot comes from the right, so it has to end on that side, 0.25 to 0.65 units from the
    // player's x. Ending later would carry it further in.
    EXPECT_NEAR(bullet->transform().position().x, PlayerX() + 0.45f, 0.2f);
}

// Zeroing the timer forces an attempt in the next frame, first on the ground and then 0.1 s into
// the jump. The refused attempt has to draw a new time as well; a timer left at 0 would try again
// in each frame and jump on landing.
TEST_F(Boss, TheJumpTimerStartsAgainWhenAJumpIsRefusedInMidAir) {
    SpawnPlayer(-8);
    BossController* boss = Woken(2);
    boss->timeOutMove = 100;
    // Lets the boss settle first, since an attempt made off the ground would be refused.
    Run(0.2f);
    boss->timeOutJump = 0;
    Frame();
    ASSERT_GT(boss->baseObjectController->vectorSpeed.y, 0) << "jumped from the ground";
    EXPECT_TRUE(In(boss->timeOutJump, boss->rangeTimeJump));
    Run(0.1f);
    boss->timeOutJump = 0;
    const float vy = boss->baseObjectController->vectorSpeed.y;
    Frame();
    EXPECT_LT(boss->baseObjectController->vectorSpeed.y, vy) << "no second jump in the air";
    EXPECT_TRUE(In(boss->timeOutJump, boss->rangeTimeJump)) << "but the timer restarted";
}

// Player and key share x -4, so the key is taken without walking. The dormant boss goes first, and
// the same key then has to kill the woken one.
TEST_F(Boss, TheKeyKillsAWokenBossAndLeavesADormantOneAlive) {
    for (bool woken : {false, true}) {
        auto* boss = Place(HazardTemplates::Boss(), 2)->GetComponent<BossController>();
        if (woken) boss->Active();
        SpawnPlayer(-4);
        GameObject* key = Place(game::ItemTemplates::ItemKey(), -4);
        Run(0.2f);
        ASSERT_TRUE(key->GetComponent<game::ItemKey>()->isActive) << "taken";
        EXPECT_EQ(boss->isDie, woken);
        if (woken) {
            ASSERT_TRUE(RunUntil([&] { return !boss->gameObject().activeSelf(); }, 5));
        } else {
            Run(1);
            EXPECT_TRUE(boss->gameObject().activeSelf());
            EXPECT_FALSE(boss->isActive);
        }
        // Clears the round's boss, player and key, so that the second round meets only its own.
        boss->gameObject().SetActive(false);
        player->gameObject().SetActive(false);
        key->SetActive(false);
    }
}

}  // namespace
