/*
 * Follows mouse, touch and scripted presses through Input's pointer list, from Pressed through
 * Held to Released and out of the list. Helpers build the SDL events, and the tests push them,
 * pump them and read the pointers once per frame. A released pointer stays readable until the next
 * BeginFrame. The tests also check that ids are not reused, that touches are scaled to window
 * pixels, and that events SDL derives from another device add no pointer.
 */
#include <set>

#include "InputTestSupport.h"

namespace engine::test {
namespace {

// Passing SDL_TOUCH_MOUSEID as which imitates the mouse events that SDL makes out of touches.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    // The mask says the left button is down even where a test uses this motion as hover. Input
    // must therefore go by the presses it has seen for the hover check to hold.
    e.motion.state = SDL_BUTTON_LMASK;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Call it only where exactly one pointer is due: a wrong count is reported but does not stop the
// function before front(). The tests call it again after each pump and keep just the id across
// frames.
const Pointer& Only() {
    EXPECT_EQ(Input::Pointers().size(), 1u);
    return Input::Pointers().front();
}

TEST_F(InputTest, MousePressMoveReleaseGoesThroughEachPhaseOnce) {
    Frame();
    Push(MouseButton(true, 100, 200));
    Pump();
    const PointerId id = Only().id;
    EXPECT_EQ(Only().phase, PointerPhase::Pressed);
    EXPECT_EQ(Only().source, PointerSource::Mouse);

    Frame();
    Push(MouseMotion(140, 210));
    Pump();
    EXPECT_EQ(Only().phase, PointerPhase::Held);
    EXPECT_EQ(Only().position, Vec2(140, 210));
    EXPECT_EQ(Only().pressPosition, Vec2(100, 200));

    Frame();
    Push(MouseButton(false, 150, 220));
    Pump();
    EXPECT_EQ(Only().phase, PointerPhase::Released);
    EXPECT_EQ(Only().id, id);
    EXPECT_EQ(Only().position, Vec2(150, 220));

    // Starting this frame drops the pointer that was Released in the last one, and its id then
    // looks up as null.
    Frame();
    EXPECT_TRUE(Input::Pointers().empty());
    EXPECT_EQ(Input::GetPointer(id), nullptr);

    // Motion without a held button is hover: no pointer. Other buttons are not pointers.
    Push(MouseMotion(10, 10));
    Push(MouseButton(true, 10, 10, 0, SDL_BUTTON_RIGHT));
    Pump();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, QuickTapIsPressedOneFrameAndReleasedTheNext) {
    Frame();
    Push(MouseButton(true, 5, 6));
    Push(MouseButton(false, 5, 6));
    Pump();
    EXPECT_EQ(Only().phase, PointerPhase::Pressed);
    // No event is queued here. The release arrived in the same frame as the press and was held
    // back, and the new frame brings it out, so the game sees both phases.
    Frame();
    EXPECT_EQ(Only().phase, PointerPhase::Released);
    Frame();
    EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, TwoFingersAreTwoPointersInWindowPixels) {
    // Touch positions are fractions and need a window size: 0.1 and 0.9 of 1280 by 720 give 128
    // and 648. This must come before the first touch is pumped.
    Input::SetWindowSize(1280, 720);
    Frame();
    Push(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.9f));  // run control, bottom left
    Pump();
    Frame();
    Push(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.8f));  // jump control, bottom right
    Pump();
    ASSERT_EQ(Input::Pointers().size(), 2u);
    // Copies, because the list changes with the next frame, while the ids are needed after it.
    const Pointer run = Input::Pointers()[0];
    const Pointer jump = Input::Pointers()[1];
    EXPECT_NE(run.id, jump.id);
    EXPECT_EQ(run.phase, PointerPhase::Held);
    EXPECT_EQ(jump.phase, PointerPhase::Pressed);
    EXPECT_NEAR(run.position.x, 128, 1e-3);
    EXPECT_NEAR(run.position.y, 648, 1e-3);
    EXPECT_NEAR(jump.position.x, 1152, 1e-3);

    // Lifting the jump finger leaves the run finger held, with its id.
    Frame();
    Push(Finger(SDL_FINGERUP, 2, 0.9f, 0.8f));
    Push(Finger(SDL_FINGERMOTION, 1, 0.2f, 0.9f));
    Pump();
    EXPECT_EQ(Input::GetPointer(jump.id)->phase, PointerPhase::Released);
    EXPECT_EQ(Input::GetPointer(run.id)->phase, PointerPhase::Held);
    EXPECT_NEAR(Input::GetPointer(run.id)->position.x, 256, 1e-3);

    // A resize changes how later touches map to pixels.
    Push(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 360));
    // The size change is ahead of this motion in the queue, so half of 640 by 360 applies, giving
    // exactly 320 and 180. The finger keeps its id through the resize.
    Push(Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f));
    Pump();
    EXPECT_EQ(Input::GetPointer(run.id)->position, Vec2(320, 180));
}

TEST_F(InputTest, SynthesisedMouseAndTouchEventsAreNotExtraPointers) {
    Frame();
    Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    Push(MouseButton(true, 10, 10, SDL_TOUCH_MOUSEID));
    // SDL can also derive touches from the mouse and marks them with this device id. Of the three
    // downs, only the first real touch may become a pointer.
    Push(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Pump();
    ASSERT_EQ(Input::Pointers().size(), 1u);
    EXPECT_EQ(Only().source, PointerSource::Touch);
}

TEST_F(InputTest, EveryPressGetsANewIdAndFocusLossReleasesAll) {
    std::set<PointerId> seen;
    for (int i = 0; i < 3; ++i) {
        Frame();
        Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));  // the same finger id each time
        // The script reuses its own id 4 in each round, just as the finger reuses 1. Neither may
        // decide the PointerId.
        Input::SimulatePointer(4, 10, 10, PointerPhase::Pressed);
        Pump();
        for (const Pointer& p : Input::Pointers())
            if (p.pressed()) seen.insert(p.id);
        Frame();
        Push(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
        Input::SimulatePointer(4, 10, 10, PointerPhase::Released);
        Pump();
    }
    // Three rounds with two presses each give six different ids.
    EXPECT_EQ(seen.size(), 6u);

    // Lets the pointers released in the last round leave the list, so that the count below covers
    // only the two new presses.
    Frame();
    Frame();
    Push(MouseButton(true, 1, 1));
    Input::SimulatePointer(1, 2, 2, PointerPhase::Pressed);
    Pump();
    Frame();
    Push(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Pump();
    ASSERT_EQ(Input::Pointers().size(), 2u);
    for (const Pointer& p : Input::Pointers())
        EXPECT_TRUE(p.released());
    // The button-up that comes later is for a pointer that is already gone.
    Frame();
    // The frame just begun has dropped the released mouse pointer, so this late button-up must
    // neither revive it nor create another.
    Push(MouseButton(false, 1, 1));
    Pump();
    EXPECT_TRUE(Input::Pointers().empty());
}

}  // namespace
}  // namespace engine::test
