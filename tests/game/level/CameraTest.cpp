/*
 * Checks how the camera, its left limit, the border wall and the backgrounds move together, first
 * in a built level and then on a lone CameraController. The level tests move the player or the
 * camera, run frames and compare positions with the half view width of 5. Some switch the follow
 * off so that only the tracking acts. Opening a level replaces all the scene pointers, so they are
 * read through parts after each Open.
 */
#include <gtest/gtest.h>

#include <string>

#include "LevelTestScene.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "game/level/BackgroundMoveController.h"
#include "game/level/CameraController.h"

namespace level_test {
namespace {

using engine::Vec3;

constexpr float kEps = 1e-4f;

// All 2100 cells are empty, so nothing stands in the way; at 0.56 a cell the level is 56 units
// wide, from x -10 to 46.
std::string WideMap() {
    std::string cells;
    for (int i = 0; i < 100 * 21; ++i)
        cells += i ? ",0" : "0";
    return R"({"width": 100, "height": 21, "layers": [{"name": "Map", "data": [)" + cells + "]}]}";
}

// A 1000 × 720 screen with the camera's orthographic size 3.6 makes the half view width 5.
class CameraTest : public LevelScene {
protected:
    void SetUp() override {
        // Must come after the base constructor, which sets 1280 × 720, and before Open, whose
        // first frame builds the level from these sizes.
        engine::Screen::width = 1000;
        engine::Screen::height = 720;
        catalogue.AddMap("levelwide", WideMap());
        Open("wide");
        ASSERT_NEAR(loader()->screenW, 5, kEps);
    }
    engine::Transform& Camera() { return parts.camera->transform(); }
    void MoveCamera(float x, float y = 0) { Camera().SetPosition({x, y, -10}); }
    float Left() const { return parts.cameraBoundaries->leftBoundary; }
};

TEST_F(CameraTest, TheLeftLimitFollowsTheViewsLeftEdgeButNeverPassesMinusTen) {
    parts.cameraFollow->SetEnabled(false);  // only the tracking moves anything here
    MoveCamera(3);
    Frames(1);
    EXPECT_NEAR(Left(), -2, kEps);
    // Set by hand above -10, to show that a view edge beyond -10 leaves the limit where it is
    // instead of pulling it down.
    parts.cameraBoundaries->leftBoundary = -7;
    MoveCamera(-6);  // the view's edge would be -11
    Frames(1);
    EXPECT_NEAR(Left(), -7, kEps);
    EXPECT_NEAR(parts.leftBorder->position().x, -11, kEps);  // the wall rides the view's edge
}

TEST_F(CameraTest, WalkingBackDoesNotScrollTheViewBack) {
    for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 300}) {
        SCOPED_TRACE(1 / dt);
        // A fresh level for each frame rate, since the previous pass left the camera and its limit
        // far to the right.
        Open("wide");
        // The map comes up paused at time scale 0.
        engine::Time::timeScale = 1;
        const int frames = static_cast<int>(3.5f / dt);  // 3.5 s each way at 6 units a second
        for (int i = 0; i <= frames; ++i) {
            // Computed from the index, so the way back visits exactly the same positions; the
            // farthest is about x 21.
            playerObject->transform().SetPosition({i * dt * 6, -3, -5});
            Frames(1, dt);
        }
        const float reached = Camera().position().x;
        EXPECT_GT(reached, 15);
        for (int i = frames; i >= 0; --i) {
            playerObject->transform().SetPosition({i * dt * 6, -3, -5});
            Frames(1, dt);
            // The player returns to x 0 while the camera may not drop below the farthest point it
            // reached.
            ASSERT_GE(Camera().position().x, reached - kEps) << i;
        }
        EXPECT_NEAR(Left(), Camera().position().x - 5, kEps);
        EXPECT_NEAR(parts.leftBorder->position().x, Left(), kEps);
    }
}

TEST_F(CameraTest, AReviveMovesTheLeftLimitAndRecentresOnThePlayer) {
    playerObject->transform().SetPosition({30, -3, -5});
    loader()->ResetCamPos({30, -3, -5});
    // The player's x less the half view: 30 - 5.
    EXPECT_NEAR(Left(), 25, kEps);
    EXPECT_NEAR(Camera().position().x, 30, kEps);
    // A saved position near the level's start leaves the limit alone.
    playerObject->transform().SetPosition({-8, -3, -5});
    // The first revive left the limit at 25, so it is put back to the level's start.
    parts.cameraBoundaries->leftBoundary = -10;
    loader()->ResetCamPos({-8, -3, -5});
    EXPECT_NEAR(Left(), -10, kEps);
    EXPECT_NEAR(Camera().position().x, -5, kEps);  // as far left as the limits allow
}

TEST_F(CameraTest, BackgroundsTravelWithTheCameraAndScrollTheirPicture) {
    parts.cameraFollow->SetEnabled(false);
    game::BackgroundMoveController* mover = parts.bgMove1;
    mover->speedMove = 0.1f;
    // Clears any scroll from the opening frame, so the sums below start at zero.
    mover->offset = {};
    const float bgY = parts.bg1->transform().position().y;
    const float startX = Camera().position().x;
    MoveCamera(startX + 12, 1.5f);
    Frames(1);
    EXPECT_NEAR(mover->offset.x, 0.2f, kEps);  // 1.2 wrapped
    EXPECT_NEAR(parts.bg1->material.mainTextureOffset.x, 0.2f, kEps);
    EXPECT_NEAR(parts.bg1->transform().position().x, startX + 12, kEps);
    EXPECT_NEAR(parts.bg1->transform().position().y, bgY, kEps);  // keeps its height
    MoveCamera(startX + 2, -1.5f);  // back 10 units: 0.2 - 1.0 wraps to 0.2
    Frames(1);
    EXPECT_NEAR(mover->offset.x, 0.2f, kEps);
    EXPECT_GE(mover->offset.x, 0);
    EXPECT_NEAR(parts.bg1->transform().position().y, bgY, kEps);
}

TEST(CameraControllerTest, BoundsAreViewEdgesAndTheFollowEasesInsideThem) {
    // There is no fixture here, so the test sets the shared clock and screen itself.
    engine::Time::Reset();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    engine::World world;
    engine::GameObject* cam = world.CreateGameObject("Camera");
    cam->AddComponent<engine::Camera>();  // half view 6.4 × 3.6
    cam->transform().SetPosition({-5, 0, -10});
    auto* follow = cam->AddComponent<game::CameraController>();
    follow->SetBoundLeft(-10);
    EXPECT_NEAR(follow->boundLeft, -3.6f, kEps);
    EXPECT_NEAR(cam->transform().position().x, -3.6f, kEps);  // moved inside
    follow->SetBoundRight(20);
    follow->SetBoundTop(6.5f);
    follow->SetBoundBottom(-5);
    // Each bound is pulled in by the half view: 20 - 6.4, 6.5 - 3.6 and -5 + 3.6.
    EXPECT_NEAR(follow->boundRight, 13.6f, kEps);
    EXPECT_NEAR(follow->boundTop, 2.9f, kEps);
    EXPECT_NEAR(follow->boundBottom, -1.4f, kEps);
    EXPECT_NEAR(cam->transform().position().y, 0, kEps);  // already inside
    follow->SetBoundBottom(-1);
    // The new bound is -1 + 3.6 = 2.6, still under the top bound of 2.9, and setting it lifts the
    // camera from 0 at once.
    EXPECT_NEAR(cam->transform().position().y, 2.6f, kEps);
    engine::GameObject* target = world.CreateGameObject("Target");
    target->transform().SetPosition({50, 10, 0});
    follow->target = &target->transform();
    follow->isFollowX = true;
    follow->speedFollow = 5;
    world.Frame(0.02f);  // one physics step: a tenth of the way to the clamped x
    // The target at 50 is clamped to 13.6, which is 17.2 from the camera; 5 × 0.02 gives the
    // tenth.
    EXPECT_NEAR(cam->transform().position().x, -3.6f + 0.1f * 17.2f, kEps);
    EXPECT_NEAR(cam->transform().position().y, 2.6f, kEps);  // y is not followed
    EXPECT_EQ(cam->transform().position().z, -10);
}

}  // namespace
}  // namespace level_test
