/*
 * Feeds hand-made SDL controller events through the real SDL queue into Input and checks which
 * game keys they hold, press and release. A test begins a frame, pushes events and pumps them,
 * then reads the keys. Down and up edges count from the latest BeginFrame, so several pumps
 * without a new Frame belong to one frame. The last test attaches a virtual joystick instead, so
 * that SDL itself produces the events and the device has to be opened first.
 */
#include "InputTestSupport.h"

namespace engine::test {
namespace {

// A made-up instance id: no device with it is opened, so Input must take the pad from the id
// carried by the event.
constexpr SDL_JoystickID kPad = 42;

SDL_Event PadButton(SDL_GameControllerButton button, bool down, SDL_JoystickID which = kPad) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = which;
    e.cbutton.button = static_cast<Uint8>(button);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// The value must fit a Sint16, since the cast would wrap anything outside -32768 to 32767. Full
// scale is about 1.0, so 30000 is about 0.92.
SDL_Event PadAxis(SDL_GameControllerAxis axis, int value, SDL_JoystickID which = kPad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = which;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

SDL_Event PadRemoved(SDL_JoystickID which = kPad) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEREMOVED;
    e.cdevice.which = which;
    return e;
}

TEST_F(InputTest, ControllerButtonsAndStickAreTheGameKeys) {
    Frame();
    Push(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    EXPECT_TRUE(Input::GetKey(Key::D));
    EXPECT_FALSE(Input::GetKey(Key::A));

    // The stick lets go only well inside its press threshold, so a wobbling thumb does not
    // stutter the run.
    Frame();
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 14000));  // about 0.43
    Pump();
    EXPECT_TRUE(Input::GetKey(Key::D));
    Frame();
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 8000));  // about 0.24
    Pump();
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    Frame();
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 14000));
    Pump();
    EXPECT_FALSE(Input::GetKey(Key::D)) << "0.43 is below the press threshold";
    // A jump from right of centre to full left, in the same frame as the check above. D is already
    // up, so only A gets an edge.
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768));
    Pump();
    EXPECT_TRUE(Input::GetKeyDown(Key::A));
}

TEST_F(InputTest, DpadAndStickAndKeyboardShareAKeyUntilAllLetGo) {
    Frame();
    Push(KeyEvent(Key::A, true));
    Push(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    Pump();
    Frame();
    Push(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    Push(KeyEvent(Key::A, false));
    Pump();
    EXPECT_TRUE(Input::GetKey(Key::A)) << "the stick still holds left";
    // No new frame starts before this push, so the release edge belongs to the same frame in which
    // A was still held after two of its three holders let go.
    Push(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0));
    Pump();
    EXPECT_TRUE(Input::GetKeyUp(Key::A));
}

TEST_F(InputTest, UnpluggedControllerReleasesWhatItHeld) {
    Frame();
    Push(PadButton(SDL_CONTROLLER_BUTTON_A, true));
    Push(PadButton(SDL_CONTROLLER_BUTTON_A, true, 43));  // a second controller
    Push(PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true));
    Pump();
    EXPECT_EQ(Input::GamepadCount(), 2);
    Frame();
    // Removes pad 42 only. D was held by that pad alone and goes up, while Space is also held by
    // pad 43 and stays down without any event from it.
    Push(PadRemoved());
    Pump();
    EXPECT_EQ(Input::GamepadCount(), 1);
    EXPECT_TRUE(Input::GetKeyUp(Key::D));
    EXPECT_TRUE(Input::GetKey(Key::Space)) << "the other controller still holds its button";
}

TEST_F(InputTest, RemappedButtonMovesItsHold) {
    Frame();
    Push(PadButton(SDL_CONTROLLER_BUTTON_B, true));
    Pump();
    EXPECT_TRUE(Input::GetKey(Key::F));
    Frame();
    // Remapping acts at once, with no event or pump: B is still physically down, so its hold
    // leaves F and lands on J within the current frame.
    Input::MapGamepadButton(SDL_CONTROLLER_BUTTON_B, Key::J);
    EXPECT_TRUE(Input::GetKeyUp(Key::F));
    EXPECT_TRUE(Input::GetKeyDown(Key::J));
    // Puts back the mapping the test started with, because Input is static state shared by the
    // whole process.
    Input::MapGamepadButton(SDL_CONTROLLER_BUTTON_B, Key::F);
}

// A real controller plugged in and out while the game runs, through SDL's virtual joystick.
TEST_F(InputTest, HotPluggedVirtualControllerIsOpenedAndDrivesKeys) {
    ASSERT_TRUE(Input::OpenGamepads());
    Pump();
    // The machine may have real controllers attached, so later counts are compared with this one
    // and not with zero.
    const int before = Input::GamepadCount();

    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    Frame();
    EXPECT_EQ(Input::GamepadCount(), before + 1);

    // The test needs its own handle to set the virtual button. SDL takes the device index here,
    // not the instance id.
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // Setting a virtual button only stores its state. This update turns the change into queued
    // events for the next Frame to pump.
    SDL_JoystickUpdate();
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    // Detaching queues the removal. Pumping it must lower the count and release Space, though no
    // button-up was ever set on the stick.
    Frame();
    EXPECT_EQ(Input::GamepadCount(), before);
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
}

}  // namespace
}  // namespace engine::test
