#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// A 1280 x 720 view of orthographic size 3.6: half the view is 6.4 x 3.6 units.
class CameraFollow2DTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::width = 1280;
        Screen::height = 720;
        player = world.CreateGameObject("Player");
        GameObject* cam = world.CreateGameObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        bounds = cam->AddComponent<CameraNumericBoundaries>();
        bounds->useLeftBoundary = bounds->useRightBoundary = true;
        bounds->useTopBoundary = bounds->useBottomBoundary = true;
        bounds->leftBoundary = -10;
        bounds->rightBoundary = 46;
        bounds->topBoundary = 6.5f;
        bounds->bottomBoundary = -5;
        follow = cam->AddComponent<CameraFollow2D>();
        follow->AddTarget(player);
    }
    Vec3 At() const { return camera->transform().position(); }

    World world;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    CameraNumericBoundaries* bounds = nullptr;
    CameraFollow2D* follow = nullptr;
};

TEST_F(CameraFollow2DTest, OneHalfSecondMoveLandsOnTheTargetInsideTheLimits) {
    struct Case {
        Vec2 player;
        Vec2 camera;  // where the camera centre must land
    };
    const Case cases[] = {
        {{10, 0}, {10, 0}},       // free: exactly on the player
        {{-12, 0}, {-3.6f, 0}},   // left edge of the view at -10
        {{60, 0}, {39.6f, 0}},    // right edge at 46
        {{10, 9}, {10, 2.9f}},    // top edge at 6.5
        {{10, -9}, {10, -1.4f}},  // bottom edge at -5
    };
    for (const Case& c : cases) {
        player->transform().SetPosition({c.player.x, c.player.y, 0});
        camera->transform().SetPosition({0, 0, -10});
        follow->Move(0.5f);
        EXPECT_NEAR(At().x, c.camera.x, 1e-4) << c.player.x << "," << c.player.y;
        EXPECT_NEAR(At().y, c.camera.y, 1e-4) << c.player.x << "," << c.player.y;
        EXPECT_EQ(At().z, -10);
    }
}

TEST_F(CameraFollow2DTest, SmoothingIsFrameRateIndependentAndNeverOvershoots) {
    player->transform().SetPosition({10, 0, 0});
    follow->Move(0.1f);
    follow->Move(0.1f);
    float twoSteps = At().x;
    camera->transform().SetPosition({0, 0, -10});
    follow->Move(0.2f);
    EXPECT_NEAR(At().x, twoSteps, 1e-4);
    EXPECT_GT(At().x, 0);
    EXPECT_LT(At().x, 10);
    for (int i = 0; i < 200; ++i)
        follow->Move(1.0f / 3.0f);  // the longest frame there is
    EXPECT_LE(At().x, 10);
    EXPECT_NEAR(At().x, 10, 1e-3);
}

TEST_F(CameraFollow2DTest, RunsInLateUpdateAndAMovedLeftLimitPushesTheView) {
    player->transform().SetPosition({20, 0, 0});
    follow->Move(0.5f);
    // The level code moves the left limit to the view's left edge every frame, so walking back
    // cannot scroll the view back.
    bounds->leftBoundary = At().x - camera->HalfWidth();
    player->transform().SetPosition({15, 0, 0});
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(At().x, 20, 1e-4);
    bounds->leftBoundary = 20;  // a limit ahead of the camera moves it at once
    world.Frame(1.0f / 60.0f);
    EXPECT_NEAR(At().x, 26.4f, 1e-4);
}

TEST_F(CameraFollow2DTest, ResetJumpsOntoTheTargetAndRestoresTheSize) {
    player->transform().SetPosition({30, 1, 0});
    camera->orthographicSize = 5;
    follow->Reset(true, true, true);
    EXPECT_NEAR(At().x, 30, 1e-5);
    EXPECT_NEAR(At().y, 1, 1e-5);
    EXPECT_EQ(camera->orthographicSize, 3.6f);
    // Not centring keeps the position, but the limits still hold.
    camera->transform().SetPosition({-50, 0, -10});
    follow->Reset(false, false, false);
    EXPECT_NEAR(At().x, -3.6f, 1e-5);
}

}  // namespace
}  // namespace engine
