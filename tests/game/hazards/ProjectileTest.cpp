/*
 * Fires the player's projectiles and checks what ends them, what they damage and how they travel.
 * The fixture spawns a shot from a template and gives it a direction through Init; the tests then
 * run frames until its object goes inactive, which marks a finished shot. Explosions are seen
 * indirectly, through the pool's table of templates. One test goes through the player's own
 * FireBullet instead, and the last builds a bare trigger to study repeated contacts without a
 * projectile.
 */
#include <gtest/gtest.h>

#include "HazardScene.h"
#include "game/core/DataManager.h"
#include "game/player/BasePlayerBullet.h"
#include "game/player/GiveDamageToEnemy.h"
#include "game/player/PlayerBoomerang.h"
#include "game/templates/HazardTemplates.h"
#include "game/templates/ProjectileTemplates.h"

using namespace engine;
using game::BasePlayerBullet;
using game::EnemyHealth;
using game::HazardTemplates;
using game::ProjectileTemplates;
using game::SimplePool;

namespace {

class Projectile : public hazard_test::HazardScene {
protected:
    // A projectile launched at (x, y) as the player's muzzle launches it.
    BasePlayerBullet* Fire(const Template& t, float x, float y, int direction) {
        GameObject* go = SimplePool::Spawn(&t, {x, y, 0}, Quat::Identity(), true);
        auto* shot = go->GetComponent<BasePlayerBullet>();
        shot->Init(direction);
        return shot;
    }
    static bool Gone(BasePlayerBullet* shot) { return !shot->gameObject().activeSelf(); }
    // The table may not exist yet, so its pointer is tested first. An entry tells that an
    // explosion was spawned at some point, not how many there were or which shot caused them.
    static bool Exploded() {
        return SimplePool::pools && SimplePool::pools->count(&HazardTemplates::Explosion()) > 0;
    }
};

// The template is reached through a function, so it is fetched when a test calls make and not
// while the static table is being set up.
struct Kind {
    const char* name;
    const Template& (*make)();
};
const Kind kKinds[] = {{"ball", &ProjectileTemplates::Ball},
                       {"fire bolt", &ProjectileTemplates::FireBolt},
                       {"boomerang", &ProjectileTemplates::Boomerang}};

// Each round gets a fresh enemy with 5 points, so a loss of 1 belongs to this shot alone. The
// check for an explosion comes after the loop and shows only that at least one of the three kinds
// left one.
TEST_F(Projectile, EachKindDealsExactly1DamageToTheEnemyItTouchesAndEndsThere) {
    for (const Kind& kind : kKinds) {
        EnemyHealth* enemy = Target({2, 0.3f}, 5, {0.5f, 0.6f});
        BasePlayerBullet* shot = Fire(kind.make(), 0, 0.3f, 1);
        ASSERT_TRUE(RunUntil([&] { return Gone(shot); }, 1)) << kind.name;
        EXPECT_EQ(Lost(enemy), 1) << kind.name;
        EXPECT_TRUE(shot->isDestroy);
        // The enemy's near face is at 2 - 0.25 = 1.75, so the shot may end anywhere from 1.4 to
        // 2.1.
        EXPECT_NEAR(shot->transform().position().x, 2 - 0.25f, 0.35f)
            << kind.name << " at the enemy";
        Run(0.3f);
        EXPECT_EQ(Lost(enemy), 1) << kind.name << ": nothing more once it is gone";
        // Put away so that the next kind, fired along the same line, meets only its own target.
        enemy->gameObject().SetActive(false);
    }
    EXPECT_TRUE(Exploded());
}

// The player at 1 stands between the start at 0 and the wall at 3, so the bolt has to cross it to
// get there.
TEST_F(Projectile, AnyOtherContactEndsItWithoutDamageAndItsLayerPassesThePlayer) {
    SpawnPlayer(1);
    GameObject* wall = Solid({3, 1}, {0.5f, 2});
    BasePlayerBullet* bolt = Fire(ProjectileTemplates::FireBolt(), 0, 0.3f, 1);
    ASSERT_TRUE(RunUntil([&] { return Gone(bolt); }, 1));
    EXPECT_LT(bolt->transform().position().x, 3) << "ended at the wall, passing through the player";
    EXPECT_TRUE(Exploded());
    EXPECT_FALSE(player->isDie);
    wall->SetActive(false);
    // Fired the other way it lives out its 2 s and goes back to the pool.
    bolt = Fire(ProjectileTemplates::FireBolt(), 0, 0.3f, -1);
    EXPECT_FLOAT_EQ(bolt->transform().localScale().x, -1) << "mirrored to face its flight";
    Run(1.9f);
    EXPECT_FALSE(Gone(bolt));
    Run(0.2f);
    EXPECT_TRUE(Gone(bolt));
    // One object in the stack after two shots means the second bolt reused the first one's object.
    EXPECT_EQ(SimplePool::GetStackCount(&ProjectileTemplates::FireBolt()), 1);
}

TEST_F(Projectile, ABoomerangTurnsBackHalfwayAndEndsSilentlyWhereItStarted) {
    auto* boomerang =
        static_cast<game::PlayerBoomerang*>(Fire(ProjectileTemplates::Boomerang(), 0, 3, 1));
    // Fire has already called Init with the template's life, so Init runs again for the 5 s to
    // count. The turn is then due at 2.5 s and the end at 5 s, bracketed by checks at 2.45, 2.55,
    // 4.95 and 5.05 s.
    boomerang->timeLife = 5;
    boomerang->Init(1);
    Run(2.45f);
    EXPECT_GT(boomerang->vectorSpeed.x, 0);
    const float far = boomerang->transform().position().x;
    Run(0.1f);
    EXPECT_LT(boomerang->vectorSpeed.x, 0) << "reversed after 2.5 s";
    // At 7 units/s the way out measures 7 * 2.45 = 17.15 units by this check.
    EXPECT_NEAR(far, 7 * 2.45f, 0.2f);
    EXPECT_NE(boomerang->body->localEulerAngles().z, 0) << "spins as it flies";
    Run(2.4f);
    EXPECT_FALSE(Gone(boomerang));
    Run(0.1f);
    EXPECT_TRUE(Gone(boomerang));
    EXPECT_NEAR(boomerang->transform().position().x, 0, 0.6f) << "a few frames of turning apart";
    EXPECT_FALSE(Exploded()) << "the end of its life leaves no effect";
}

TEST_F(Projectile, TheBallHopsAlongTheFloorAndComesBackFromAWall) {
    Solid({3, 1}, {0.5f, 2});
    BasePlayerBullet* ball = Fire(ProjectileTemplates::Ball(), 0, 0.3f, 1);
    float highest = 0, farthest = 0;
    int landings = 0;
    // Starts as true because the launch height of 0.3 is above the 0.2 mark. A landing is counted
    // in the frame where the ball goes from above the mark to at or below it, so rolling along the
    // floor adds nothing.
    bool wasUp = true;
    for (int i = 0; i < 60; ++i) {
        Frame();
        const Vec3 at = ball->transform().position();
        highest = std::max(highest, at.y);
        farthest = std::max(farthest, at.x);
        const bool up = at.y > 0.2f;
        landings += wasUp && !up;
        wasUp = up;
    }
    EXPECT_FALSE(Gone(ball)) << "walls turn the ball, they do not end it";
    // The wall's face is at 2.75, so with the next check the turning point has to lie between 2.5
    // and 2.75.
    EXPECT_LT(farthest, 3 - 0.25f);
    EXPECT_GT(farthest, 2.5f);
    EXPECT_LT(ball->transform().position().x, 1.5f) << "on its way back";
    EXPECT_GE(landings, 2);
    EXPECT_GT(highest, 0.45f);
}

// The weapon has to be stored before the player is activated, since that is when it is read. Each
// round therefore sets it first and then brings up its own player.
TEST_F(Projectile, ASpecialPlayerFiresTheChosenWeaponsProjectileTheWayItFaces) {
    struct Case {
        int weapon;
        const Template& (*expected)();
    } cases[] = {{2, &ProjectileTemplates::Boomerang},
                 {4, &ProjectileTemplates::VenomBolt},
                 {9, &ProjectileTemplates::Ball}};  // an unknown weapon falls back to the ball
    for (const Case& c : cases) {
        game::DataManager::SetCurrentWeapon(c.weapon);
        SpawnPlayer(0, game::PlayerState::SPECIAL);
        // The templates are assigned to a player that is already active, so it is switched off and
        // on to choose again with them in place.
        player->playerBullets = game::PlayerBulletTemplates();
        player->gameObject().SetActive(false);
        player->gameObject().SetActive(true);  // the weapon is chosen on activation
        Frame();
        body->SetMoveDirection(-1);
        player->lastTimeFireBullet = -10;  // long since the last shot
        player->FireBullet();
        const Template& t = c.expected();
        ASSERT_TRUE(SimplePool::pools && SimplePool::pools->count(&t)) << c.weapon;
        auto* projectile = World::Current().FindObjectOfType<BasePlayerBullet>();
        ASSERT_NE(projectile, nullptr) << c.weapon;
        GameObject* shot = &projectile->gameObject();
        // The pool entry above shows only that the template was used; this ties the projectile in
        // flight to it.
        EXPECT_EQ(shot->sourceTemplate(), &t);
        EXPECT_LT(shot->transform().position().x, PlayerX()) << "from the muzzle, facing left";
        // No frame has run since the shot was fired, so its remaining time still equals its full
        // life.
        EXPECT_EQ(shot->GetComponent<BasePlayerBullet>()->timeOut,
                  static_cast<float>(shot->GetComponent<BasePlayerBullet>()->timeLife));
        Run(0.1f);
        EXPECT_LT(shot->transform().position().x, PlayerX() - 0.4f) << "flying left";
        // Switched off so that the next round's search finds the new projectile and not this one.
        shot->SetActive(false);
        player->gameObject().SetActive(false);
    }
    EXPECT_EQ(Played("fire"), 3);
}

// The enemies at 0 and 4 are 0.5 wide and the blade 0.4. At 2 the blade covers 1.8 to 2.2 and
// touches neither, which makes that stop a real gap between two contacts. One contact costs 10
// points.
TEST_F(Projectile, GiveDamageToEnemyHitsEachEnemyOncePerContact) {
    GameObject* blade = world.CreateGameObject("Blade");
    blade->layer = game::GameLayers::PlayerBullet;
    blade->AddComponent<Rigidbody2D>();
    auto* box = blade->AddComponent<BoxCollider2D>();
    box->SetSize({0.4f, 0.4f});
    box->isTrigger = true;
    auto* contact = blade->AddComponent<game::GiveDamageToEnemy>();
    EnemyHealth* a = Target({0, 3}, 100);
    EnemyHealth* b = Target({4, 3}, 100);
    auto at = [&](float x) {
        blade->transform().SetPosition({x, 3, 0});
        Run(0.2f);
    };
    at(0);
    EXPECT_EQ(Lost(a), 10) << "once, however long the contact lasts";
    at(2);
    EXPECT_EQ(contact->objectTakeDamage, nullptr) << "forgotten when it leaves";
    at(0);
    EXPECT_EQ(Lost(a), 20) << "a new contact hits again";
    // Here the blade jumps from one enemy straight to the other with no free stop between. The
    // third contact with the first enemy still has to count, for 10 + 10 + 10 = 30.
    at(4);
    at(0);
    EXPECT_EQ(Lost(b), 10);
    EXPECT_EQ(Lost(a), 30);
}

}  // namespace
