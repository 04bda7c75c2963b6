#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <functional>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/Pointer.h"

namespace engine {

// The player's input for this frame: keys, pointers (mouse and fingers) and game controllers.
//
// How the application drives it, every frame:
//   1. Input::BeginFrame()            -- before any event of the frame
//   2. Input::HandleEvent(event)      -- for each SDL event polled this frame
//      (headless runs call SimulateKey / SimulatePointer here instead, or push SDL events)
//   3. the world's frame; behaviours read GetKey / GetKeyDown / GetKeyUp and Pointers()
// Call SetWindowSize once the window exists (touch positions arrive normalised and are turned
// into window pixels with it; later resizes are picked up from window events) and OpenGamepads
// once after SDL_Init to have controllers opened as they are plugged in.
//
// Edges last exactly one frame. A key or pointer pressed and released between two BeginFrame
// calls is seen as pressed (and held) on that frame and as released on the next. Losing window
// focus, or the app going to the background, releases every key and pointer at once.
//
// Pointers: every left mouse button press, finger and scripted pointer, in press order, each with
// an id that is stable for the whole press and never reused. Mouse events SDL synthesises from
// touches (and touches it synthesises from the mouse) are ignored, so one finger is one pointer.
//
// The state is process-wide and belongs to the main thread.
class Input {
public:
    // Held down now.
    static bool GetKey(Key key);
    // Went down this frame.
    static bool GetKeyDown(Key key);
    // Came up this frame.
    static bool GetKeyUp(Key key);

    static void BeginFrame();
    // Applies one SDL event. True when it was an input event used here.
    static bool HandleEvent(const SDL_Event& event);

    // Scripted input for headless runs and tests; it goes through the same rules as devices.
    static void SimulateKey(Key key, bool down);
    // `id` is the script's name for the pointer. Pressed starts a press, Held moves it, Released
    // ends it; each press gets its own PointerId as a device press does.
    static void SimulatePointer(int id, float x, float y, PointerPhase phase);

    // Active pointers, in press order; valid until the next BeginFrame or event.
    static const std::vector<Pointer>& Pointers();
    // Null when no such pointer is active this frame.
    static const Pointer* GetPointer(PointerId id);

    // The window's size in pixels, for touch positions.
    static void SetWindowSize(int width, int height);

    // Starts SDL's game controller support; controllers already present are opened through the
    // device-added events SDL then sends. False (with a warning) when SDL cannot provide it.
    static bool OpenGamepads();
    // Remaps a controller button to another key (Key::Unknown unmaps it).
    static void MapGamepadButton(SDL_GameControllerButton button, Key key);
    // Controllers currently known.
    static int GamepadCount();

    // Releases every key and pointer now (as on focus loss).
    static void ReleaseAll();

    // Called after every change the input path takes in, from devices and scripts alike (a key
    // repeat, a right-stick move or a controller being plugged in changes nothing and is not
    // reported). One observer at a time; null removes it. Recordings of a run use it.
    static void SetObserver(std::function<void(const InputEvent&)> observer);
    // Applies a change the observer saw, as its device or script did (the observer sees it too).
    static void Apply(const InputEvent& event);
    // While set, the devices change nothing (keys, mouse, fingers, controllers, focus loss), so a
    // replay in a window is not disturbed; scripts and Apply still act.
    static void SetDevicesIgnored(bool ignored);
    // Forgets all state, the observer and the ignoring of devices, and closes controllers (tests,
    // and when the app starts and shuts down).
    static void Reset();
};

}  // namespace engine
