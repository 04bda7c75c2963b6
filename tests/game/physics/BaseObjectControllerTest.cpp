#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

TEST_P(Body, AJumpRisesAndLastsTheExactFiguresAtEveryFrameTime) {
    // The player's jump: 8.5 units/s against gravity 15 rises 8.5² / 30 and lands after
    // 2 × 8.5 / 15 seconds, whatever the frame time.
    const float rise = 8.5f * 8.5f / 30, airTime = 2 * 8.5f / 15;
    auto* body = MakeBody({0, 0.26f});
    body->jumpSpeed = 8.5f;
    Run(0.1f);
    ASSERT_TRUE(body->isColidingBottom);
    const float dt = GetParam();
    const float startBottom = Bottom(body);
    body->StartJump();
    float highest = startBottom;
    int frames = 0;
    do {
        world.Frame(dt);
        ++frames;
        highest = std::max(highest, Bottom(body));
    } while (!body->isColidingBottom && frames < 1000);
    // Sampled at frame ends, the top is missed by at most 15 dt² / 8; the landing comes at the
    // end of the frame in which the feet reach the ground.
    EXPECT_NEAR(highest - startBottom, rise, 15 * dt * dt / 8 + 1e-3f);
    EXPECT_GE(frames * dt, airTime - 1e-3f);
    EXPECT_LE(frames * dt, airTime + dt + 1e-3f);
    EXPECT_NEAR(Bottom(body), startBottom, 1e-3f);
}

TEST_P(Body, AHopperLeavesFromTheGroundOnEveryHop) {
    // It jumps again from its landing callback, as hopping enemies and bouncing shots do.
    auto* body = MakeBody({0, 1});
    body->OnCollidingBottom.Add([body] { body->StartJump(); });
    const float dt = GetParam();
    std::vector<float> tops;
    float top = Bottom(body);
    for (int i = 0; i < static_cast<int>(std::lround(5.0f / dt)); ++i) {
        float before = body->vectorSpeed.y;
        world.Frame(dt);
        top = std::max(top, Bottom(body));
        if (before > 0 && body->vectorSpeed.y <= 0) tops.push_back(top), top = -1;
    }
    ASSERT_GE(tops.size(), 3u);
    for (size_t i = 1; i < tops.size(); ++i)
        EXPECT_NEAR(tops[i], 0.01f + 10.0f * 10 / 30, 15 * dt * dt / 8 + 1e-3f) << "hop " << i;
}

// A body walking right into a one-tile step whose left face is at x = 2 and whose top is at
// 0.56, pressing jump at `jumpAt` seconds. Checked on every frame: the box never sinks into the
// floor, and while below the step's top never lies deeper in the step's left side than its outer
// vertical rays (0.05 inside its edges).
class StepCase : public Body {
protected:
    static constexpr float kFace = 2, kTop = 0.56f, kRayMargin = 0.05f;

    // Returns the highest the feet rose.
    float Walk(BaseObjectController* body, float jumpAt, float seconds) {
        const float dt = GetParam();
        const int jumpFrame = static_cast<int>(std::lround(jumpAt / dt));
        float highest = Bottom(body);
        for (int i = 0; i < static_cast<int>(std::lround(seconds / dt)); ++i) {
            body->SetMoveDirection(1);  // held, as the player's input does
            if (i == jumpFrame) body->StartJump();
            world.Frame(dt);
            float x = body->transform().position().x;
            SCOPED_TRACE(::testing::Message() << "frame " << i << " x " << x);
            EXPECT_GE(Bottom(body), -1e-3f) << "pushed into the floor";
            if (Bottom(body) < kTop - 1e-3f && x - 0.25f < kFace) {
                EXPECT_LE(x + 0.25f - kFace, kRayMargin + 1e-3f) << "sunk into the step";
            }
            highest = std::max(highest, Bottom(body));
        }
        return highest;
    }
};

TEST_P(StepCase, DroppingPastTheCornerLandsOnTheStep) {
    Solid({kFace + 0.28f, kTop / 2}, {0.56f, kTop});
    // Fast falls past the corner from a row of starting points one frame's walk wide.
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        auto* body = MakeBody({1.77f - k * 4 * GetParam() / 8, 0.85f});
        body->vectorSpeed.y = -12;
        Walk(body, 100, 0.3f);
        body->gameObject().SetActive(false);
    }
}

TEST_P(StepCase, AJumpAtTheFootOfTheStepIsKept) {
    Solid({kFace + 0.28f, kTop / 2}, {0.56f, kTop});
    for (float jumpAt : {0.6f, 0.63f, 0.66f}) {
        SCOPED_TRACE(jumpAt);
        auto* body = MakeBody({0, 0.26f});
        body->jumpSpeed = 8.5f;
        EXPECT_GT(Walk(body, jumpAt, 2.2f), kTop + 1) << "the jump was kept";
        EXPECT_TRUE(body->isColidingBottom);
        body->gameObject().SetActive(false);
    }
}

TEST_P(StepCase, ABodyAlreadySunkIntoTheStepIsNotPulledDownByItsJump) {
    // As far into the step as a fall past its corner once left the player.
    Solid({kFace + 0.28f, kTop / 2}, {0.56f, kTop});
    auto* body = MakeBody({kFace + 0.17f - 0.25f, 0.26f});
    body->jumpSpeed = 8.5f;
    Run(0.1f);
    ASSERT_TRUE(body->isColidingBottom);
    body->StartJump();
    float lowest = 1, highest = 0;
    for (int i = 0; i < static_cast<int>(0.3f / GetParam()); ++i) {
        world.Frame(GetParam());
        lowest = std::min(lowest, Bottom(body));
        highest = std::max(highest, Bottom(body));
    }
    EXPECT_GE(lowest, 0.01f - 1e-3f);
    EXPECT_GT(highest, 1.0f) << "the jump was kept";
}

const auto kFrameTimes = ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 144, 1.0f / 300);
std::string FrameRate(const ::testing::TestParamInfo<float>& p) {
    return "fps" + std::to_string(std::lround(1.0f / p.param));
}
INSTANTIATE_TEST_SUITE_P(FrameTimes, Body, kFrameTimes, FrameRate);
INSTANTIATE_TEST_SUITE_P(FrameTimes, StepCase, kFrameTimes, FrameRate);

}  // namespace
