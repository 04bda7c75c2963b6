/*
 * Plays cannon bullets, the cannon itself and the fire chain in a small hazard scene. Bullets are
 * either launched by hand, to test their flight alone, or fired by a placed cannon once a collider
 * on the player's layer is in its range. Time then runs in short stretches chosen around the
 * hazard's own intervals, and the outcome is read from its fields, the sounds played and the
 * object pool.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "HazardScene.h"
#include "game/enemies/BulletCannon.h"
#include "game/enemies/CannonController.h"
#include "game/enemies/FireballChain.h"
#include "game/templates/HazardTemplates.h"

using namespace engine;
using game::BulletCannon;
using game::CannonController;
using game::HazardTemplates;
using game::SimplePool;

namespace {

class Cannon : public hazard_test::HazardScene {
protected:
    // A cannon bullet launched at (x, y).
    BulletCannon* Launch(float x, float y, int direction) {
        auto* bullet = SimplePool::Spawn<BulletCannon>(&HazardTemplates::CannonBullet());
        bullet->transform().SetPosition({x, y, 0});
        // A direction of 1 flies right.
        bullet->StartMove(direction);
        return bullet;
    }
    // A finished bullet is switched off and returned to the pool, not destroyed, so tests may
    // still read its position and speed afterwards.
    static bool Gone(const BulletCannon* b) { return !b->gameObject().activeSelf(); }
    static float X(const Component* c) { return c->transform().position().x; }
    // A plain collider on the player's layer: the cannon cannot tell it from the player.
    GameObject* Visitor(float x) {
        GameObject* go = world.CreateGameObject("Visitor");
        go->layer = game::GameLayers::Player;
        go->transform().SetPosition({x, 1, 0});
        go->AddComponent<Rigidbody2D>();
        go->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
        return go;
    }
};

TEST_F(Cannon, ABulletPassesAWallInItsFirst0_2sAndExplodesOnTheNextOne) {
    Solid({0.4f, 1}, {0.2f, 2});  // reached after 0.1 s
    Solid({3, 1}, {0.2f, 2});
    BulletCannon* bullet = Launch(0, 0.6f, 1);
    // Still inside the 0.2 s in which walls are ignored, hence isActive is false although the
    // wall's centre at 0.4 is behind the bullet.
    Run(0.15f);
    EXPECT_FALSE(bullet->isActive);
    EXPECT_GT(X(bullet), 0.4f) << "through the near wall";
    ASSERT_TRUE(RunUntil([&] { return Gone(bullet); }, 2));
    // Half the far wall's width puts its near face at 2.9; the whole sum is 2.55, accepted within
    // 0.1.
    EXPECT_NEAR(X(bullet), 3 - 0.1f - 0.25f - 0.1f, 0.1f) << "exploded at the far wall's face";
    // One bullet waiting in the pool means it was given back, and the pool for the explosion
    // template exists only if one was spawned.
    EXPECT_EQ(SimplePool::GetStackCount(&HazardTemplates::CannonBullet()), 1);
    EXPECT_TRUE(SimplePool::pools->count(&HazardTemplates::Explosion()));
}

TEST_F(Cannon, APlayerLandingOnABulletBouncesAndTheBulletDropsOutKeepingItsSpeed) {
    SpawnPlayer(-10);
    Vulnerable();
    BulletCannon* bullet = Launch(0, 2, 1);
    Run(0.3f);
    LogCapture log;
    const float top = 2 + 0.15f;
    // Just above the bullet's top at 2.15 and moving down, which is what makes the contact a
    // stomp; the next test has the player moving up instead.
    PlacePlayer(X(bullet) + 0.2f, top + 0.1f, -1);
    Frame();
    EXPECT_TRUE(bullet->isDrop);
    EXPECT_TRUE(log.Contains("Stomp Player"));
    EXPECT_GT(body->vectorSpeed.y, 0) << "bounced";
    ASSERT_TRUE(RunUntil([&] { return Gone(bullet); }, 3)) << "falls through the floor";
    EXPECT_FLOAT_EQ(bullet->vectorSpeed.x, bullet->speed) << "kept its horizontal speed";
    // A dropped bullet ends by depth, since it no longer collides with the floor.
    EXPECT_LT(bullet->transform().position().y, -10);
    EXPECT_FALSE(player->isDie);
}

TEST_F(Cannon, APlayerRisingIntoABulletFromBelowDoesNotStompIt) {
    SpawnPlayer(-10);
    BulletCannon* bullet = Launch(0, 2, 1);
    Run(0.3f);
    // The same height of 2.25 as in the stomp test, so the upward speed decides the result.
    PlacePlayer(X(bullet), 2 + 0.15f + 0.1f, 3);  // above the box but still rising
    Frame();
    EXPECT_FALSE(bullet->isDrop);
}

TEST_F(Cannon, ItFiresTowardsThePlayerEveryIntervalFromTheFirstOneOn) {
    SpawnPlayer(3);
    GameObject* go = Place(HazardTemplates::Cannon(), 0, 0);
    auto* cannon = go->GetComponent<CannonController>();
    Run(0.05f);
    ASSERT_TRUE(cannon->isActive) << "the player is within range";
    // With T for the interval, the clock stands at T - 0.1 after this run and at T + 0.1 after the
    // next, which brackets the first shot. The later full interval ends at 2T + 0.1, just past the
    // second.
    Run(cannon->timeSpawnBullet - 0.15f);
    EXPECT_EQ(Played("cannon"), 0) << "the first shot waits a full interval";
    Run(0.2f);
    EXPECT_EQ(Played("cannon"), 1);
    auto* bullet = World::Current().FindObjectOfType<BulletCannon>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_GT(bullet->vectorSpeed.x, 0) << "at the player on its right";
    EXPECT_TRUE(cannon->effectRight->activeSelf());
    // Level with the cannon (standing on it) the player is fired at leftwards.
    PlacePlayer(0, 0.56f + 0.01f, 0);
    Run(cannon->timeSpawnBullet);
    EXPECT_EQ(Played("cannon"), 2);
    EXPECT_TRUE(cannon->effectLeft->activeSelf());
    EXPECT_FALSE(player->isDie) << "its own bullets leave through the barrel";
}

TEST_F(Cannon, OneOfTwoCollidersLeavingSwitchesItOffUntilTheNextStep) {
    GameObject* go = Place(HazardTemplates::Cannon(), 0, 0);
    auto* cannon = go->GetComponent<CannonController>();
    Visitor(2);
    GameObject* second = Visitor(-2);
    // The countdown in timeOut has lost about a second by now, so a restart will be easy to see.
    Run(1);
    ASSERT_TRUE(cannon->isActive);
    EXPECT_LT(cannon->timeOut, cannon->timeSpawnBullet - 0.9f);
    second->transform().SetPosition({30, 1, 0});
    // Off at the leaving contact, on again at the other one's next stay: the interval restarts.
    Run(0.05f);
    EXPECT_TRUE(cannon->isActive);
    // Had the cannon stayed on, the countdown would be about 1.05 s below the full interval.
    EXPECT_GT(cannon->timeOut, cannon->timeSpawnBullet - 0.1f) << "a fresh interval";
}

TEST_F(Cannon, ChainFireballsAreCounterTurnedOnlyOnceTheChainIsWoken) {
    GameObject* go = Place(HazardTemplates::FireChain(), 0, 3);
    auto* chain = go->GetComponent<game::FireballChain>();
    Run(1);
    ASSERT_FALSE(chain->isMove);
    const float turned = go->transform().localEulerAngles().z;
    EXPECT_NE(turned, 0) << "the chain turns from the start";
    for (Transform* fireball : chain->child)
        EXPECT_FLOAT_EQ(fireball->localEulerAngles().z, 0) << "turning with it";
    // Covers the chain, which wakes it; from then on each fireball is turned back by the chain's
    // angle.
    ActivationArea({0, 3}, {3, 3});
    Run(0.5f);
    EXPECT_TRUE(chain->isMove);
    const float now = go->transform().localEulerAngles().z;
    for (Transform* fireball : chain->child) {
        // With the chain at 40 degrees a fireball gets -40, and the two cancel out.
        EXPECT_FLOAT_EQ(fireball->localEulerAngles().z, -now);
        // Brings the angle into 0 to 360, and the smaller distance to either end is then compared:
        // a world angle of 359.995 counts as 0.005 off, not as almost a full turn.
        const float world = std::fmod(fireball->eulerAngles().z + 360.0f, 360.0f);
        EXPECT_NEAR(std::min(world, 360 - world), 0, 0.01f) << "upright in the world";
    }
}

}  // namespace
