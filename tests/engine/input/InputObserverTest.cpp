// What the input path reports to its observer can be applied again and gives the same frames:
// the base of recorded replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputTestSupport.h"

namespace engine::test {
namespace {

// What the game can read in one frame, as text to compare. Pointer ids are left out: they are
// never reused within a process, so a second pass numbers the same presses on from the first.
std::string Seen() {
    // Each key gives three digits, held, down and up, so a key pressed in this frame reads "110"
    // and one merely held reads "100". A comes first, which lets a test read its state from the
    // first three characters.
    std::string out;
    for (Key key : {Key::A, Key::D, Key::W, Key::S, Key::Space, Key::F, Key::J})
        out += std::to_string(Input::GetKey(key)) + std::to_string(Input::GetKeyDown(key)) +
               std::to_string(Input::GetKeyUp(key)) + " ";
    for (const Pointer& p : Input::Pointers())
        out += "p@" + std::to_string(p.position.x) + "," + std::to_string(p.position.y) + ":" +
               std::to_string(static_cast<int>(p.phase)) + " ";
    return out;
}

// SDL_Event is a union, so the coordinates go into the member that matches the type. Any type
// other than motion is treated as a left-button event.
SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// The touch and finger ids are fixed, so a down, a motion and an up made here belong to one touch.
// The coordinates are fractions of the window: 0.9 across 1280 pixels is 1152.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 3;
    e.tfinger.fingerId = 9;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The state field stays zero for presses too, so the event type alone tells a press from a
// release. The pad id is the same as in PadAxis, which makes both helpers speak for one
// controller.
SDL_Event PadButton(int button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = 4;
    e.cbutton.button = static_cast<Uint8>(button);
    return e;
}

SDL_Event PadAxis(int axis, int value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 4;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = static_cast<Sint16>(value);
    return e;
}

using InputObserver = InputTest;

TEST_F(InputObserver, WhatItSawAppliedAgainGivesTheSameFrames) {
    Input::SetWindowSize(1280, 720);
    // Frame by frame: device events, and the scripted key or pointer of a bot.
    std::vector<std::vector<SDL_Event>> devices = {
        {KeyEvent(Key::D, true), Mouse(SDL_MOUSEBUTTONDOWN, 100, 600)},
        {KeyEvent(Key::D, true, true), Mouse(SDL_MOUSEMOTION, 140, 590),
         Finger(SDL_FINGERDOWN, 0.9f, 0.8f)},
        {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -20000), PadButton(SDL_CONTROLLER_BUTTON_A, true),
         Mouse(SDL_MOUSEBUTTONUP, 150, 580)},
        {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -14000), PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000),
         Finger(SDL_FINGERMOTION, 0.7f, 0.8f), KeyEvent(Key::D, false)},
        {PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -9000), PadButton(SDL_CONTROLLER_BUTTON_A, false),
         Finger(SDL_FINGERUP, 0.7f, 0.8f)},
        {WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST)},
        {KeyEvent(Key::F, true), KeyEvent(Key::F, false)},
        {},
    };
    std::vector<std::vector<InputEvent>> seen(devices.size());
    // Declared outside both loops because the observer captures it by reference: whatever is
    // reported while a frame runs lands in that frame's list.
    size_t frame = 0;
    Input::SetObserver([&](const InputEvent& e) { seen[frame].push_back(e); });
    std::vector<std::string> live;
    for (frame = 0; frame < devices.size(); ++frame) {
        Input::BeginFrame();
        for (const SDL_Event& e : devices[frame])
            Push(e);
        // Device events go in before the scripted calls below, and the observer records both kinds
        // in that order. The second pass depends on it to repeat the frame.
        Pump();
        // Space gets two holders: the script from frame 1 and pad button A from frame 2. Both let
        // go in frame 4, so the replay must keep them apart to match.
        if (frame == 1) Input::SimulateKey(Key::Space, true);
        if (frame == 2) Input::SimulatePointer(5, 300, 300, PointerPhase::Pressed);
        if (frame == 4) Input::SimulateKey(Key::Space, false);
        live.push_back(Seen());
    }
    // Frame 2 moved the stick to -20000, about -0.61, which pressed A. At -14000, about -0.43, A
    // stays held without a new edge, hence "100".
    ASSERT_EQ(live[3].substr(0, 3), "100") << "the stick holds A past its press threshold";
    // Four device events went into frame 3 and three came out: the left stick, the finger motion
    // and the release of D.
    ASSERT_TRUE(seen[3].size() == 3) << "a right-stick move changes nothing and is not reported";

    // The second pass must start from the same blank state and window size as the first, or its
    // frames could differ for reasons outside the recorded events.
    Input::Reset();
    Input::SetWindowSize(1280, 720);
    for (frame = 0; frame < devices.size(); ++frame) {
        Input::BeginFrame();
        // Apply stands in for both the pushed events and the Simulate calls, so this pass uses
        // neither SDL's queue nor the script functions.
        for (const InputEvent& e : seen[frame])
            Input::Apply(e);
        EXPECT_EQ(Seen(), live[frame]) << "frame " << frame;
    }
}

TEST_F(InputObserver, IgnoredDevicesChangeNothingWhileScriptsStillAct) {
    Input::SetDevicesIgnored(true);
    Frame();
    Push(KeyEvent(Key::D, true));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    Frame();
    // Scripted input takes effect at once, so A is readable in this frame without another pump,
    // while the key and mouse events pumped just before left no trace.
    Input::SimulateKey(Key::A, true);
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_TRUE(Input::GetKey(Key::A));
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_TRUE(Input::GetKey(Key::A)) << "focus loss is a device's doing too";
}

}  // namespace
}  // namespace engine::test
