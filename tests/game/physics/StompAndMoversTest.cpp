#include <gtest/gtest.h>

#include <cmath>

#include "../enemies/LevelObjectScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/physics/AutoRotation.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/physics/StomptableObject.h"

using namespace engine;
using game::BaseEnemyMove;
using game::BaseObjectController;
using game::GameLayers;
using game::ObjectMoveLoop;
using game::StomptableObject;

namespace {

class Stomp : public level_test::LevelObjectScene {
protected:
    // A 0.5 × 0.5 box resting on the ground at the origin with a three-ray detector.
    StomptableObject* MakeDetector() {
        GameObject* go = world.CreateGameObject("Stompable");
        go->layer = GameLayers::Monster;
        go->transform().SetPosition({0, 0.25f, 1});
        go->AddComponent<Rigidbody2D>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->isTrigger = true;
        auto* stomp = go->AddComponent<StomptableObject>();
        stomp->boxCollider2D = box;
        stomp->numberRay = 3;
        stomp->layerPlayer = LayerMask{}.Add(GameLayers::Player);
        stomp->damageStomptable = 2;
        stomp->InitPhysics();
        stomp->OnStomptable.Add([this](int damage, GameObject* source) {
            ++stomps;
            lastDamage = damage;
            lastSource = source;
        });
        return stomp;
    }
    int stomps = 0;
    int lastDamage = 0;
    GameObject* lastSource = nullptr;
};

struct ZoneCase {
    const char* what;
    float x;       // player centre
    float bottom;  // player's feet
    float vy;
    bool stomps;
};

TEST_F(Stomp, ZoneIsABandAboveTheBoxOneTenthWiderForAFallingOrRestingPlayer) {
    // The small player's box is 0.5 wide: its edge reaches the first ray (5 % left of the
    // enemy's box, at x = -0.275) from a centre of -0.525 and misses it from -0.53.
    const ZoneCase cases[] = {
        {"falling, feet just above the top", 0, 0.51f, -3, true},
        {"falling, feet 0.39 above the top", 0, 0.89f, -3, true},
        {"falling, feet beyond the rays' reach", 0, 0.95f, -3, false},
        {"resting on the top, speed exactly 0", 0, 0.51f, 0, true},
        {"rising through the zone", 0, 0.6f, 2, false},
        {"feet below the top (side contact)", 0, 0.45f, -3, false},
        {"edge over the 5 % margin on the left", -0.52f, 0.6f, -1, true},
        {"edge over the 5 % margin on the right", 0.52f, 0.6f, -1, true},
        {"just outside the margin", -0.53f, 0.6f, -1, false},
    };
    StomptableObject* stomp = MakeDetector();
    SpawnPlayer(5);
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.what);
        stomps = 0;
        PlacePlayer(c.x, c.bottom, c.vy);
        stomp->RaycaseUp();
        EXPECT_EQ(stomps, c.stomps ? 1 : 0);
        if (!c.stomps) continue;
        EXPECT_EQ(lastDamage, 2);
        EXPECT_EQ(lastSource, &player->gameObject());
        EXPECT_NEAR(body->vectorSpeed.y, 0.6f * body->jumpSpeed, 1e-4f) << "the player bounces";
    }
}

TEST_F(Stomp, ScriptedOrDyingPlayers) {
    StomptableObject* stomp = MakeDetector();
    SpawnPlayer(5);
    player->isAutoMove = true;
    for (int frame = 0; frame < 2; ++frame) {
        PlacePlayer(0, 0.55f, -1);
        stomp->RaycaseUp();
        EXPECT_EQ(stomps, frame + 1) << "reported on every frame the conditions hold";
        EXPECT_EQ(body->vectorSpeed.y, -1) << "no bounce under scripted movement";
    }
    player->isAutoMove = false;
    player->isDie = true;
    stomp->RaycaseUp();
    EXPECT_EQ(stomps, 2) << "a dying player stomps nothing";
}

TEST_F(Stomp, ARealFallStompsOnceAndTheBounceEndsIt) {
    MakeDetector();
    SpawnPlayer(0);
    PlacePlayer(0, 2, 0);
    Run(1.0f);
    EXPECT_EQ(stomps, 1);
    EXPECT_FALSE(player->isDie);

    // A switched-off detector casts nothing.
    stomps = 0;
    world.FindObjectOfType<StomptableObject>()->SetEnabled(false);
    PlacePlayer(0, 0.55f, -1);
    Frame();
    EXPECT_EQ(stomps, 0);
}

class Walker : public level_test::LevelObjectScene {
protected:
    BaseEnemyMove* MakeWalker(Vec2 at, bool hop) {
        GameObject* go = world.CreateGameObject("Walker");
        go->SetActive(false);  // wakes once its parts know each other
        go->layer = GameLayers::Monster;
        go->transform().SetPosition({at.x, at.y, 1});
        go->AddComponent<Rigidbody2D>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        box->isTrigger = true;
        auto* b = go->AddComponent<BaseObjectController>();
        b->boxCollider2D = box;
        b->jumpSpeed = 5;
        b->numberRayHorizontal = 3;
        b->numberRayVertical = 3;
        b->layerNotPass = GameLayers::EnemySolid();
        b->InitPhysics();
        b->OnCollidingBottom.Add([this] { ++landings; });
        auto* walker = go->AddComponent<BaseEnemyMove>();
        walker->baseObjectController = b;
        walker->speedMove = 2;
        walker->startDirection = 1;
        walker->canJumpWhenGrounded = hop;
        go->SetActive(true);
        return walker;
    }
    int landings = 0;
};

TEST_F(Walker, TurnsAtAWallKeepingItsSpeedAndAtAnEnemyOnlyCell) {
    Solid({3, 0.5f}, {0.56f, 1});  // a wall on the right
    GameObject* enemyOnly = Solid({-3, 0.28f}, {0.56f, 0.56f}, GameLayers::TileForEnemy);
    BaseEnemyMove* walker = MakeWalker({0, 0.26f}, false);
    BaseObjectController* b = walker->baseObjectController;
    const float startScale = b->transform().localScale().x;
    Run(1.6f);
    EXPECT_EQ(b->direction, -1);
    EXPECT_FLOAT_EQ(b->vectorSpeed.x, -2);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, -startScale) << "it faces the other way";
    Run(3.0f);
    EXPECT_EQ(b->direction, 1) << "turned again at the enemy-only cell";
    EXPECT_GT(b->transform().position().x, enemyOnly->transform().position().x);

    // The player walks through that cell.
    SpawnPlayer(-4);
    body->SetMoveDirection(1);
    Run(0.5f);
    EXPECT_GT(player->transform().position().x, -2.5f);
}

TEST_F(Walker, AHopperHopsOnEveryLandingFromTheFirstAfterSpawningInTheAir) {
    BaseEnemyMove* walker = MakeWalker({0, 2}, true);
    Run(3.0f);
    EXPECT_GE(landings, 3);
    // It never rests: every landing started a hop in the same frame.
    EXPECT_FALSE(walker->baseObjectController->isColidingBottom &&
                 walker->baseObjectController->vectorSpeed.y == 0);
}

class Movers : public level_test::LevelObjectScene {};

TEST_F(Movers, ALeapRisesForASecondFallsBackAndWaitsAtItsStartFacingUp) {
    GameObject* go = world.CreateGameObject("Leaper");
    go->layer = GameLayers::EnemyBullet;
    go->transform().SetPosition({0, -3, 0});
    go->AddComponent<BoxCollider2D>()->isTrigger = true;
    GameObject* look = world.CreateGameObject("Look", &go->transform());
    auto* loop = go->AddComponent<ObjectMoveLoop>();
    loop->startSpeed = {0, 10};
    loop->gravity = -10;
    loop->timeDelay = 1;
    loop->delayStart = 0;
    loop->body = &look->transform();
    loop->offsetAngle = -90;
    ActivationArea({0, 0}, {10, 10});
    Run(0.05f);  // the activation area's contact, at the next physics step, wakes it
    ASSERT_TRUE(loop->isMove);

    // The same leap at every frame time; sampled at frame ends, its top is missed by at most
    // 10 dt² / 8 and by half a frame.
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144, 1.0f / 300}) {
        SCOPED_TRACE(1 / dt);
        loop->Active();  // a fresh leap from now, to time it
        float top = -100;
        double wokeAt = Time::time;
        double topAt = 0;
        while (Time::time - wokeAt < 1.9) {
            Frame(dt);
            float y = go->transform().position().y;
            if (y > top) top = y, topAt = Time::time - wokeAt;
        }
        EXPECT_NEAR(top, -3 + 5, 10 * dt * dt / 8 + 1e-3f);
        EXPECT_NEAR(topAt, 1.0, dt / 2 + 1e-3);
    }
    Run(0.2f);  // back down: at the start, pausing
    EXPECT_EQ(go->transform().position().y, -3);
    EXPECT_GT(loop->timeOut, 0.5f);
    EXPECT_NEAR(look->transform().localEulerAngles().z, 0, 1e-3f) << "launch angle 90 - 90";
}

// A lift's leg covers its length and no more at every frame time: at a frame time that does not
// divide the leg's duration its last frame used to carry it on by up to a frame of travel.
TEST_F(Movers, ALiftsLegsEndWhereTheyAreLongAtEveryFrameTime) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
        SCOPED_TRACE(1 / dt);
        GameObject* go = world.CreateGameObject("Lift");
        go->transform().SetPosition({0, -3, 0});
        go->SetActive(false);  // its path is read as it wakes
        auto* lift = go->AddComponent<game::ObjectMoveOnPath>();
        lift->end = {0, 2.25f, 0};  // 2.25 s a leg at 1 unit/s: no whole number of frames
        lift->delayEnd = 0.5f;
        go->SetActive(true);
        lift->Active();
        float top = -100, bottom = 100;
        for (int i = 0, n = static_cast<int>(6 / dt); i < n; ++i) {
            Frame(dt);
            const float y = go->transform().position().y;
            top = std::max(top, y);
            bottom = std::min(bottom, y);
        }
        EXPECT_NEAR(top, -0.75f, 1e-4f);
        EXPECT_NEAR(bottom, -3, 1e-4f) << "and back to where it started";
        world.Destroy(go);
    }
}

TEST_F(Movers, AutoRotationOnRealTimeTurnsWhileTheWorldIsFrozen) {
    auto* real = world.CreateGameObject("Real")->AddComponent<game::AutoRotation>();
    real->speedRotate = {0, 0, 90};
    real->ignoreTimescale = true;
    auto* game = world.CreateGameObject("Game")->AddComponent<game::AutoRotation>();
    game->speedRotate = {0, 0, 90};
    Time::timeScale = 0;
    Run(0.5f);
    EXPECT_NEAR(real->transform().localEulerAngles().z, 45, 1);
    EXPECT_EQ(game->transform().localEulerAngles().z, 0);
}

}  // namespace
