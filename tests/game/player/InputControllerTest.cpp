/*
 * Feeds the player's input from keyboard, gamepad and on-screen controls and checks the direction,
 * speed and sounds that result. Keys act on the body directly, while the screen controls keep
 * their own direction in input->dir, which is applied after the keys each frame. Events are
 * injected at the start of a frame and take effect within it, so a check follows directly after
 * Frame.
 */
#include "PlayerTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/OnScreenControls.h"

namespace player_test {
namespace {

using engine::Key;

class InputControllerTest : public PlayerScene {
protected:
    // The short run lets the spawned player settle on the ground, so each test begins standing and
    // with its jump available.
    void SetUp() override {
        SpawnPlayer();
        Run(0.3f);
    }
};

TEST_F(InputControllerTest, KeyboardRunsWithRightWinningAndAReleaseStoppingForOneFrame) {
    struct Case {
        Key left, right;
    };
    // The second pair of keys reuses the same player, so each round has to end with both keys up
    // and the body at rest.
    for (Case keys : {Case{Key::A, Key::D}, Case{Key::Left, Key::Right}}) {
        Frame([&] { SetKey(keys.left, true); });
        EXPECT_EQ(body->direction, -1);
        EXPECT_FALSE(body->isMoveRight);
        Frame([&] { SetKey(keys.right, true); });
        EXPECT_EQ(body->direction, 1) << "with both held the right key wins";
        // Left is let go while right is still held. The release sets the direction to 0 in this
        // frame, and only the next one sees the held right key again.
        Frame([&] { SetKey(keys.left, false); });
        EXPECT_EQ(body->direction, 0) << "any release stops the player for that frame";
        EXPECT_EQ(body->vectorSpeed.x, 0);
        Frame();
        EXPECT_EQ(body->direction, 1) << "the held key takes over again";
        EXPECT_EQ(body->vectorSpeed.x, game::PlayerTemplate::kSpeed);
        Frame([&] { SetKey(keys.right, false); });
        EXPECT_EQ(body->direction, 0);
        EXPECT_EQ(input->dir, 0) << "keys never touch the on-screen direction";
    }
}

TEST_F(InputControllerTest, JumpSoundsOnlyWhenAJumpIsLeft) {
    Frame([] { SetKey(Key::Space, true); });
    EXPECT_EQ(Played("jump"), 1);
    EXPECT_GT(body->vectorSpeed.y, 0);
    // Space must come up first, or the second press would not count as a new one. The refusal then
    // comes from the empty jump count and not from a key already down.
    Frame([] { SetKey(Key::Space, false); });
    Frame([] { SetKey(Key::Space, true); });
    EXPECT_EQ(Played("jump"), 1) << "no jump left in the air: no sound, no jump";
    // Still in the air after 0.2 s, so the on-screen jump is refused by the same count as the key.
    Run(0.2f);
    input->Jump();
    EXPECT_EQ(Played("jump"), 1);
    Run(1.5f);
    input->Jump();
    EXPECT_EQ(Played("jump"), 2) << "landed: the on-screen jump has its jump again";
}

TEST_F(InputControllerTest, ADyingPlayerTakesNoInputAndScriptedMovementOnlyTheScreensControls) {
    player->isAutoMove = true;
    Frame([] { SetKey(Key::D, true); });
    EXPECT_EQ(body->direction, 0) << "scripted movement ignores the keyboard";
    input->SetMoveDirection(-1);
    EXPECT_EQ(body->direction, -1) << "but not the on-screen controls";
    // With scripted movement off, this release would stop the player for a frame; here the
    // screen's direction stands.
    Frame([] { SetKey(Key::D, false); });
    EXPECT_EQ(body->direction, -1);

    player->isAutoMove = false;
    input->SetMoveDirection(0);
    // The safety from the reset must be over, or the hit below would be ignored and the player
    // would not die.
    Run(1.2f);
    player->TakeDamage(nullptr);
    ASSERT_TRUE(player->isDie);
    // The knock-back speed at the moment of the hit. No later input may change it while the player
    // is dying.
    const float speedX = body->vectorSpeed.x;
    input->SetMoveDirection(-1);
    input->Jump();
    Frame([] { SetKey(Key::A, true); });
    Frame([] { SetKey(Key::Space, true); });
    EXPECT_EQ(body->vectorSpeed.x, speedX);
    // The on-screen direction is refused outright and not stored, so it cannot start a run later.
    EXPECT_EQ(input->dir, 0);
    EXPECT_EQ(Played("jump"), 0);
}

TEST_F(InputControllerTest, AHeldScreenDirectionOverridesWhatStoppedTheBody) {
    input->SetMoveDirection(1);
    Frame();
    // A block bumped from below stops the body; the held control resumes the run next frame.
    player->SetVelocity({0, -0.5f});
    EXPECT_EQ(body->direction, 0);
    Frame();
    EXPECT_EQ(body->direction, 1);
    EXPECT_EQ(body->vectorSpeed.x, game::PlayerTemplate::kSpeed);
    Frame([] { SetKey(Key::A, true); });
    EXPECT_EQ(body->direction, 1) << "the screen's direction is applied after the keys";
}

// Builds the event SDL sends for a pad button. The same device number is used each time, so a
// press and its release belong to one pad.
SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 7;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

TEST_F(InputControllerTest, AGamepadRunsJumpsAndFiresThroughItsKeyMapping) {
    // Only a special player fires, so without this the X button would have nothing to show.
    player->GoSpecial();
    auto pad = [](SDL_GameControllerButton button, bool down) {
        // Goes in as a raw SDL event, so the mapping from pad button to key is tested along with
        // the action.
        engine::Input::HandleEvent(PadButton(button, down));
    };
    Frame([&] { pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true); });
    EXPECT_EQ(body->direction, 1);
    Frame([&] { pad(SDL_CONTROLLER_BUTTON_A, true); });
    EXPECT_EQ(Played("jump"), 1);
    Frame([&] { pad(SDL_CONTROLLER_BUTTON_X, true); });
    EXPECT_EQ(Played("fire"), 1);
    Frame([&] { pad(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false); });
    EXPECT_EQ(body->direction, 0);
}

// The phone controls on a 1280 × 720 screen, pressed by scripted fingers (window pixels, y down).
class OnScreenControlsTest : public InputControllerTest {
protected:
    // The order matters: the controls need the input of the spawned player, and the frame after
    // Build lays them out at the 1280 × 720 size. Read before that frame, the centres would not
    // match where the buttons end up.
    void SetUp() override {
        InputControllerTest::SetUp();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::GameObject* cam = world.CreateGameObject("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<engine::Camera>();
        engine::GameObject* canvas = world.CreateGameObject("HUD");
        canvas->AddComponent<engine::Canvas>();
        controls = game::OnScreenControls::Build(canvas->transform(), input);
        Frame();
        kLeft = At(controls.buttonLeft);
        kRight = At(controls.buttonRight);
        kJump = At(controls.buttonJump);
        kFire = At(controls.buttonFire);
    }
    static void Finger(int id, engine::Vec2 at, engine::PointerPhase phase) {
        engine::Input::SimulatePointer(id, at.x, at.y, phase);
    }
    // The centre of a control in window pixels (y down), as laid out on the last frame.
    static engine::Vec2 At(engine::Button* control) {
        // The layout counts y upwards and pointers count it downwards, so a centre at y = 100 is
        // pressed at 720 - 100 = 620.
        engine::Vec2 c = control->GetComponent<engine::RectTransform>()->rect().center();
        return {c.x, engine::Screen::height - c.y};
    }

    game::OnScreenControls controls;
    engine::Vec2 kLeft, kRight, kJump, kFire;
    static constexpr engine::Vec2 kMiddle{640, 360};  // over no control
};

// Each finger keeps its own id from press to release, which is how one control can be let go while
// another stays held.
TEST_F(OnScreenControlsTest, SeveralFingersRunJumpAndHandOverBetweenDirections) {
    using engine::PointerPhase;
    Frame([this] { Finger(1, kRight, PointerPhase::Pressed); });
    EXPECT_TRUE(controls.buttonRight->isPressed());
    EXPECT_EQ(body->direction, 1);
    Frame([this] {
        Finger(1, kRight, PointerPhase::Held);
        Finger(2, kJump, PointerPhase::Pressed);
    });
    EXPECT_EQ(Played("jump"), 1) << "jump while running";
    EXPECT_EQ(body->direction, 1);
    Frame([this] {
        Finger(1, kRight, PointerPhase::Held);
        Finger(2, kJump, PointerPhase::Held);
    });
    EXPECT_EQ(Played("jump"), 1) << "once per press";
    // Finger 1 still holds right while finger 3 presses left, so the newer press has to win over
    // the older hold.
    Frame([this] {
        Finger(1, kRight, PointerPhase::Held);
        Finger(2, kJump, PointerPhase::Released);
        Finger(3, kLeft, PointerPhase::Pressed);
    });
    EXPECT_EQ(body->direction, -1) << "the latest direction pressed";
    Frame([this] {
        Finger(1, kRight, PointerPhase::Released);
        Finger(3, kLeft, PointerPhase::Held);
    });
    EXPECT_EQ(body->direction, -1) << "letting go of right leaves left held";
    Frame([this] { Finger(3, kLeft, PointerPhase::Released); });
    EXPECT_EQ(body->direction, 0);
    EXPECT_EQ(input->dir, 0);

    // Hiding the controls lets go of a held direction.
    Frame([this] { Finger(4, kRight, PointerPhase::Pressed); });
    EXPECT_EQ(input->dir, 1);
    // The finger stays down on the same spot, so the direction has to be cleared by the hiding
    // itself; no release ever arrives.
    controls.root->SetActive(false);
    Frame([this] { Finger(4, kRight, PointerPhase::Held); });
    EXPECT_EQ(input->dir, 0);
}

// A thumb slides from one run control to the other and off them, while another finger works
// the jump control on its own.
TEST_F(OnScreenControlsTest, AFingerSlidesBetweenDirectionsAndOffWhileAnotherStaysPut) {
    using engine::PointerPhase;
    Frame([this] { Finger(1, kLeft, PointerPhase::Pressed); });
    EXPECT_EQ(body->direction, -1);
    // No new press is sent: a held finger that moves onto a run control takes it over, and the
    // control it left is let go.
    Frame([this] { Finger(1, kRight, PointerPhase::Held); });
    EXPECT_EQ(body->direction, 1) << "slid from left to right";
    EXPECT_FALSE(controls.buttonLeft->isPressed());
    Frame([this] {
        Finger(1, kRight, PointerPhase::Held);
        Finger(2, kJump, PointerPhase::Pressed);
    });
    EXPECT_EQ(Played("jump"), 1);
    Frame([this] {
        Finger(1, kRight, PointerPhase::Held);
        Finger(2, kMiddle, PointerPhase::Held);
    });
    EXPECT_FALSE(controls.buttonJump->isPressed()) << "slid off jump";
    EXPECT_EQ(body->direction, 1) << "the other finger still runs";
    // Both fingers move within one frame. Right is left and left is entered together, and the
    // result must be left, not a stop.
    Frame([this] {
        Finger(1, kMiddle, PointerPhase::Held);
        Finger(2, kLeft, PointerPhase::Held);
    });
    EXPECT_EQ(body->direction, -1) << "one finger off right, the other onto left";
    EXPECT_FALSE(controls.buttonRight->isPressed());
    // Finger 2 is still down but over no control, so leaving the control ends the run just as
    // lifting would.
    Frame([this] {
        Finger(1, kMiddle, PointerPhase::Released);
        Finger(2, kMiddle, PointerPhase::Held);
    });
    EXPECT_EQ(body->direction, 0) << "slid off the last held direction";
    EXPECT_EQ(input->dir, 0);
    EXPECT_EQ(Played("jump"), 1) << "no jump from fingers passing by";
    Frame([this] { Finger(2, kMiddle, PointerPhase::Released); });
}

TEST_F(OnScreenControlsTest, FireActsOncePerPress) {
    player->GoSpecial();
    Frame([this] { Finger(1, kFire, engine::PointerPhase::Pressed); });
    // A full second goes by without a release, and the held control still gives a single shot.
    Run(1.0f);
    EXPECT_EQ(Played("fire"), 1);
    Frame([this] { Finger(1, kFire, engine::PointerPhase::Released); });
    // Another finger's press counts as a new one, so firing is tied to the press and not to a
    // particular finger.
    Frame([this] { Finger(2, kFire, engine::PointerPhase::Pressed); });
    EXPECT_EQ(Played("fire"), 2);
}

}  // namespace
}  // namespace player_test
