/*
 * Renders player objects without a window and judges the pictures by their pixels, beside checks
 * on animator states and part colours. The fixture puts a display and a camera into the scene's
 * world; a test then spawns players, steps the world with Run or Frame, captures a surface and
 * reduces a range of its columns to a bounding box. Expected positions are turned into pixels by
 * the same camera that draws the picture. The blinking test needs no picture: it steps frames and
 * counts changes in one part's alpha.
 */
#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "PlayerTestScene.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/DataManager.h"
#include "game/player/PlayerRig.h"

namespace player_test {
namespace {

// Pixels that differ from the camera's background inside a screen rectangle.
struct Box {
    // Starts inside out, so the first pixel found replaces all four bounds. A maxX still at -1
    // means that nothing was found, and width and height have no meaning then.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    // Both ends are inclusive, hence the + 1: columns 10 to 12 make a width of 3.
    int width() const { return maxX - minX + 1; }
    int height() const { return maxY - minY + 1; }
};

// Looks at columns from x0 up to but not including x1, over the full height, so a caller can pick
// out one player of several. Ranges past the surface's edges are clipped.
Box Drawn(SDL_Surface* shot, int x0, int x1) {
    Box box;
    const auto* pixels = static_cast<const uint8_t*>(shot->pixels);
    for (int y = 0; y < shot->h; ++y)
        for (int x = std::max(0, x0); x < std::min(shot->w, x1); ++x) {
            // Rows lie pitch bytes apart, which may be more than w * 4. Each pixel is read as four
            // bytes with the colour in the first three.
            const uint8_t* p = pixels + y * shot->pitch + x * 4;
            // These bytes must match the backgroundColor set in SetUp; if only one of the two
            // changes, the whole background counts as drawn.
            if (p[0] == 40 && p[1] == 40 && p[2] == 60) continue;
            box.minX = std::min(box.minX, x), box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y), box.maxY = std::max(box.maxY, y);
        }
    return box;
}

// Four players side by side on a 640 × 360 view 2 units tall (180 pixels a unit): standing,
// running, jumping and on the pole. Set MQ_PLAYER_SHOTS to a folder to keep the pictures.
class PlayerLookTest : public PlayerScene {
protected:
    void SetUp() override {
        display = engine::Display::Create({.width = 640, .height = 360, .headless = true});
        ASSERT_TRUE(display);
        engine::GameObject* cam = world.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        // With a half height of 1 the view spans y from -0.3 to 1.7, so the ground at y = 0 lies
        // inside the picture. Across it reaches about 1.78 units each way, enough for players from
        // -1.2 to 1.3.
        cam->transform().SetPosition({0, 0.7f, -10});
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 1;
        camera->backgroundColor = {40 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1};
    }
    void TearDown() override { display.reset(); }

    // The caller owns the surface and releases it with SDL_FreeSurface.
    SDL_Surface* Shot(const std::string& name) {
        SDL_Surface* shot = display->Capture(world);
        if (const char* folder = std::getenv("MQ_PLAYER_SHOTS"))
            display->SaveScreenshot(world, std::string(folder) + "/" + name + ".png");
        return shot;
    }
    // Cuts to a whole pixel: x = -1.2 lies 216 pixels left of the middle column 320, so at about
    // 104.
    int ScreenX(float worldX) const {
        return static_cast<int>(camera->WorldToScreenPoint({worldX, 0, 0}).x);
    }

    std::unique_ptr<engine::Display> display;
    engine::Camera* camera = nullptr;
};

TEST_F(PlayerLookTest, PartsStandOnTheFeetMirrorWithTheFacingAndMoveWhenRunning) {
    // This call also lays the ground, which the other three players need as well.
    SpawnPlayer(-1.2f);
    game::CharacterController* standing = player;
    engine::GameObject* runner = world.Instantiate(game::PlayerTemplate::Get(), {-0.3f, 0.26f, -5});
    game::DataManager::SetCurrentSkin(3);
    engine::GameObject* jumper = world.Instantiate(game::PlayerTemplate::Get(), {0.5f, 0.26f, -5});
    engine::GameObject* climber = world.Instantiate(game::PlayerTemplate::Get(), {1.3f, 0.6f, -5});
    // Everyone settles first, so the poses below start from rest.
    Run(0.5f);
    runner->GetComponent<game::InputController>()->SetMoveDirection(1);
    jumper->GetComponent<game::BaseObjectController>()->StartJump();
    climber->GetComponent<game::CharacterController>()->Pole();
    // There is no pole in this scene; without gravity the climber stays at its height instead of
    // falling.
    climber->GetComponent<game::BaseObjectController>()->gravityScale = 0;
    // Long enough for the animators to change state, short enough that the jumper is still in the
    // air.
    Run(0.15f);
    EXPECT_EQ(standing->animator->currentStateName(), "Idle");
    EXPECT_EQ(runner->GetComponent<game::CharacterController>()->animator->currentStateName(),
              "Run");
    EXPECT_EQ(jumper->GetComponent<game::CharacterController>()->animator->currentStateName(),
              "Jump");
    EXPECT_EQ(climber->GetComponent<game::CharacterController>()->animator->currentStateName(),
              "Pole");

    SDL_Surface* first = Shot("poses");
    ASSERT_TRUE(first);
    const int groundY = static_cast<int>(camera->WorldToScreenPoint({0, 0, 0}).y);
    // Takes 0.4 units on either side of the player, about columns 32 to 176, which leaves out the
    // runner that started at -0.3 and moved right.
    Box stand = Drawn(first, ScreenX(-1.6f), ScreenX(-0.8f));
    ASSERT_FALSE(stand.empty());
    // Feet on the box's bottom (the skin above the ground); the head above the box's top.
    EXPECT_NEAR(stand.maxY, groundY - 0.01f * 180, 7);  // 6 and the pixel its edge rounds to
    // The picture has to be between 90 and 153 pixels tall.
    EXPECT_GT(stand.height(), 0.5f * 180) << "taller than the box";
    EXPECT_LT(stand.height(), 0.85f * 180);
    EXPECT_NEAR((stand.minX + stand.maxX) / 2.0f, ScreenX(-1.2f), 0.15f * 180);
    SDL_FreeSurface(first);

    // Facing left mirrors the picture about the player's centre.
    standing->inputController->SetMoveDirection(-1);
    // No frame passes between the two calls, so the player turns round without walking and its
    // centre stays where it was.
    standing->inputController->SetMoveDirection(0);
    Frame();
    SDL_Surface* left = Shot("facing_left");
    Box mirrored = Drawn(left, ScreenX(-1.6f), ScreenX(-0.8f));
    const float centre = ScreenX(-1.2f);
    // After mirroring, the right edge is as far from the centre as the left edge was: with a
    // centre of 104 and a left edge of 90, the right edge comes to 118.
    EXPECT_NEAR(centre - mirrored.maxX, stand.minX - centre, 3);
    EXPECT_NEAR(mirrored.maxX - centre, centre - stand.minX, 3);
    // The idle bob moves it a fraction of a pixel between the two frames: a pixel at most.
    EXPECT_NEAR(mirrored.minY, stand.minY, 1);
    SDL_FreeSurface(left);
}

TEST_F(PlayerLookTest, TheColourAnimatorBlinksThePartsWhileActiveOnly) {
    SpawnPlayer();
    Run(1.2f);
    auto* rig = player->animatorColor->gameObject().GetComponent<game::PlayerRig>();
    auto tinted = [&] { return rig->parts[0]->color.a < 1; };
    // Steps the world for the given time and counts how often the first part switches between
    // tinted and plain. Frame runs after each comparison, so the first one looks at the state
    // before any step.
    auto blinks = [&](float seconds) {
        int changes = 0;
        bool last = tinted();
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i, Frame())
            if (tinted() != last) ++changes, last = !last;
        return changes;
    };
    EXPECT_EQ(blinks(0.5f), 0) << "the safety after a reset does not blink";
    player->ActiveItemShield();
    // Three changes mean tinted, plain and tinted again, so one lasting tint would not pass.
    EXPECT_GE(blinks(0.5f), 3) << "the shield does";
    // Cuts the shield's remaining time instead of waiting for it; the next 0.1 seconds outlast it.
    // The parts must then be steady and also back at full alpha, not stopped in the middle of a
    // blink.
    player->timeOutShield = 0.01f;
    Run(0.1f);
    EXPECT_EQ(blinks(0.5f), 0);
    EXPECT_FALSE(tinted());
}

}  // namespace
}  // namespace player_test
