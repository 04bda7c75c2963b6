#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/physics/BaseObjectController.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/templates/GameLayers.h"

using namespace engine;
using game::BaseObjectController;
using game::GameLayers;
using game::ObjectMoveOnPath;

namespace {

// A small level: flat ground whose top is at y = 0 from x = -20 to 20, built per test.
class Body : public ::testing::TestWithParam<float> {
protected:
    Body() {
        Time::Reset();
        GameLayers::Define();
        Solid({0, -1}, {40, 2});
    }

    GameObject* Solid(Vec2 center, Vec2 size, int layer = GameLayers::Ground) {
        GameObject* go = world.CreateGameObject("solid");
        go->layer = layer;
        go->transform().SetPosition({center.x, center.y, 0});
        go->AddComponent<BoxCollider2D>()->SetSize(size);
        return go;
    }

    // A 0.5 × 0.5 body centred at `at`, casting three rays per side against the ground layers.
    BaseObjectController* MakeBody(Vec2 at) {
        GameObject* go = world.CreateGameObject("body");
        go->layer = GameLayers::Player;
        go->transform().SetPosition({at.x, at.y, 0});
        go->AddComponent<Rigidbody2D>();
        auto* box = go->AddComponent<BoxCollider2D>();
        box->SetSize({0.5f, 0.5f});
        auto* body = go->AddComponent<BaseObjectController>();
        body->boxCollider2D = box;
        body->speed = 4;
        body->jumpSpeed = 10;
        body->numberRayHorizontal = 3;
        body->numberRayVertical = 3;
        body->layerNotPass = GameLayers::PlayerSolid();
        body->startRightFirst = true;
        body->InitPhysics();
        body->OnCollidingBottom.Add([this] { ++landings; });
        body->OnCollidingVertical.Add([this] { ++wallHits; });
        return body;
    }

    void Run(float seconds) {
        float dt = GetParam();
        int frames = static_cast<int>(std::lround(seconds / dt));
        for (int i = 0; i < frames; ++i)
            world.Frame(dt);
    }

    static float Bottom(BaseObjectController* b) { return b->transform().position().y - 0.25f; }

    World world;
    int landings = 0;
    int wallHits = 0;
};

TEST_P(Body, RestsASkinAboveTheGroundAfterOneLanding) {
    auto* body = MakeBody({0, 3});
    Run(2.0f);
    EXPECT_NEAR(Bottom(body), 0.01f, 1e-3f);
    EXPECT_TRUE(body->isColidingBottom);
    EXPECT_EQ(body->vectorSpeed.y, 0);
    EXPECT_EQ(landings, 1);
    float restingY = body->transform().position().y;
    Run(1.0f);
    EXPECT_FLOAT_EQ(body->transform().position().y, restingY) << "no gravity creeps in at rest";
}

TEST_P(Body, StaysGroundedOnEveryFrameAtThePlayersSizes) {
    // The player's box is a unit box scaled to 0.5 or 0.65, on ground whose top is where a map's
    // ground row puts it (y = -4.14); float rounding must never lose the ground for a frame.
    Solid({100, -5.14f}, {30, 2});
    int x = 90;
    for (float scale : {0.5f, 0.65f}) {
        auto* body = MakeBody({static_cast<float>(x += 5), -3});
        body->transform().SetLocalScale({scale * 2, scale * 2, 1});  // the 0.5 box, scaled
        body->InitPhysics();
        Run(1.5f);
        int airborne = 0;
        for (int i = 0; i < static_cast<int>(1.0f / GetParam()); ++i) {
            world.Frame(GetParam());
            airborne += body->isColidingBottom ? 0 : 1;
        }
        EXPECT_EQ(airborne, 0) << "scale " << scale;
    }
}

TEST_P(Body, LandsFromAnyHeightWithoutTunnellingThroughAThinFloor) {
    Solid({40, 0.05f}, {4, 0.1f});  // a 0.1-thick ledge with its top at 0.1, away from the ground
    auto* body = MakeBody({40, 200});
    Run(7.0f);
    EXPECT_NEAR(Bottom(body), 0.11f, 1e-3f);
    EXPECT_EQ(landings, 1);
}

TEST_P(Body, CeilingStopsTheRiseThenTheBodyFallsBack) {
    Solid({0, 2.5f}, {4, 1});  // underside at y = 2
    auto* body = MakeBody({0, 0.26f});
    Run(0.1f);
    body->StartJump();
    float highest = 0;
    bool hitCeiling = false;
    for (int i = 0; i < static_cast<int>(1.5f / GetParam()); ++i) {
        world.Frame(GetParam());
        highest = std::max(highest, body->transform().position().y + 0.25f);
        hitCeiling |= body->isColidingAbove;
    }
    EXPECT_TRUE(hitCeiling);
    EXPECT_LE(highest, 2.0f);
    EXPECT_NEAR(Bottom(body), 0.01f, 1e-3f);
    EXPECT_EQ(landings, 2);
}

TEST_P(Body, WallCancelsTheMoveAndIsReportedEveryFrameOfContact) {
    Solid({3, 1}, {1, 2});  // left face at x = 2.5
    auto* body = MakeBody({0, 0.26f});
    Run(0.1f);
    body->SetMoveDirection(1);
    Run(2.0f);
    float right = body->transform().position().x + 0.25f;
    EXPECT_LE(right, 2.5f);
    EXPECT_GT(right, 2.4f);
    int before = wallHits;
    int frames = static_cast<int>(std::lround(0.5f / GetParam()));
    for (int i = 0; i < frames; ++i) {
        body->SetMoveDirection(1);  // the owner re-applies its speed, as the player's input does
        world.Frame(GetParam());
    }
    EXPECT_EQ(wallHits - before, frames);
}

TEST_P(Body, WalkerTurnsAtALedgeButStepsDownASmallStep) {
    // A raised shelf from x = 2 to 6 with its top at 1, and a 0.3 step down to its right.
    Solid({4, 0.5f}, {4, 1});
    Solid({7, 0.35f}, {2, 0.7f});
    auto* body = MakeBody({3, 1.26f});
    body->isAvoidFalling = true;
    Run(0.1f);
    body->SetMoveDirection(-1);
    float minX = 100, maxX = -100;
    for (int i = 0; i < static_cast<int>(4.0f / GetParam()); ++i) {
        world.Frame(GetParam());
        minX = std::min(minX, body->transform().position().x);
        maxX = std::max(maxX, body->transform().position().x);
    }
    // The turn is decided on one frame and takes effect on the next, after that frame's move.
    float slack = 2 * body->speed * GetParam() + 0.01f;
    EXPECT_GE(minX - 0.25f, 2.0f - slack) << "turned at the shelf's left edge";
    EXPECT_GT(maxX, 6.25f) << "walked down the 0.3 step";
    EXPECT_LE(maxX + 0.25f, 8.0f + slack) << "turned at the 0.7 drop at the step's end";
}

TEST_P(Body, RidesAMovingPlatformAndLeavesItWithAJump) {
    GameObject* platform = Solid({10, 2}, {2, 0.2f}, GameLayers::Platform);
    platform->tag = "MovingPlatform";
    auto* mover = platform->AddComponent<ObjectMoveOnPath>();
    mover->start = {0, 0, 0};
    mover->end = {0, 2, 0};
    mover->speedMove = 1;
    world.Frame(GetParam());  // wake it (Awake already ran)
    auto* body = MakeBody({10, 3});
    Run(0.6f);
    ASSERT_TRUE(body->movingPlatform);
    EXPECT_EQ(body->transform().parent(), &platform->transform());
    mover->Active();
    Run(1.5f);  // up 1.5 units
    float platformTop = platform->transform().position().y + 0.1f;
    EXPECT_NEAR(Bottom(body), platformTop + 0.01f, 0.12f);
    EXPECT_TRUE(body->isColidingBottom);
    body->StartJump();
    EXPECT_FALSE(body->movingPlatform);
    EXPECT_EQ(body->transform().parent(), nullptr);
}

TEST_P(Body, LandingEventOncePerTakeOffAndJumpRules) {
    Solid({-5, 0.25f}, {2, 0.5f});  // a 0.5-high step at x in [-6, -4]
    auto* body = MakeBody({-5, 1.5f});
    Run(0.5f);
    EXPECT_EQ(landings, 1);
    body->SetMoveDirection(1);
    Run(0.8f);  // walk off the step onto the ground: no take-off, no second event
    EXPECT_NEAR(Bottom(body), 0.01f, 1e-3f);
    EXPECT_EQ(landings, 1);
    body->SetMoveDirection(0);
    body->ForceJump(0.6f, false);
    EXPECT_EQ(body->numberJumpLeft, 1) << "a stomp bounce leaves one air jump";
    Run(1.0f);
    EXPECT_EQ(landings, 2);
    body->SetVelocity({0, -0.5f}, true);
    EXPECT_EQ(body->direction, 0);
    EXPECT_TRUE(body->isMoveRight) << "facing is kept";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, Body, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 300),
                         [](const ::testing::TestParamInfo<float>& p) {
                             return "fps" + std::to_string(std::lround(1.0f / p.param));
                         });

}  // namespace
