/*
 * Routes keyboard, mouse, touch, controller and scripted input into one process-wide InputState,
 * and tells an optional observer what was taken in. HandleEvent sorts SDL events to handlers,
 * which end in ApplyKey, ApplyPointer, HandlePad or ReleaseEverything; these update the state
 * first and report an InputEvent afterwards. Simulated input and Apply enter at those same
 * functions, so a replay follows the path the devices take while bypassing the devicesIgnored
 * check in HandleEvent.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/GamepadMapper.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/PointerTracker.h"

namespace engine {
namespace {

// Every mouse press is the same device pointer; only one left button exists.
constexpr DeviceKey kMouse{PointerSource::Mouse, 0, 0};

// Member order matters: gamepads keeps a reference to keys and releases keys through it in its
// destructor, so keys must be declared first in order to be destroyed last.
struct InputState {
    KeyboardState keys;
    PointerTracker pointers;
    GamepadMapper gamepads{keys};
    int windowWidth = 0;
    int windowHeight = 0;
    std::function<void(const InputEvent&)> observer;
    bool devicesIgnored = false;
};

// Built on first use and destroyed at process exit, which can be after SDL_Quit;
// GamepadMapper::CloseAll checks for that before closing handles.
InputState& State() {
    static InputState state;
    return state;
}

InputEvent Event(InputEvent::Kind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

void Report(const InputEvent& event) {
    if (State().observer) State().observer(event);
}

void ReleaseEverything() {
    InputState& s = State();
    s.keys.ReleaseAll();
    // The mapper's own record has to be cleared as well. Otherwise the next refresh of a shared
    // key would still find the old button held and press the key again.
    s.gamepads.ReleaseAll();
    s.pointers.ReleaseAll();
    // One event stands for the whole release, so a replay repeats it in one step instead of key by
    // key.
    Report(Event(InputEvent::Kind::ReleaseAll));
}

// The event is reported even when KeyboardState ignores the call, for example a release from a
// source that was not holding the key. Controller input does not pass through here; it is reported
// as pad events, before any mapping to keys.
void ApplyKey(Key key, KeySource source, bool down) {
    if (down)
        State().keys.Press(key, source);
    else
        State().keys.Release(key, source);
    InputEvent e = Event(InputEvent::Kind::Key);
    e.down = down;
    e.key = key;
    e.keySource = source;
    Report(e);
}

void ApplyPointer(const DeviceKey& key, Vec2 at, PointerPhase phase) {
    PointerTracker& pointers = State().pointers;
    switch (phase) {
        case PointerPhase::Pressed:
            pointers.Press(key, at);
            break;
        case PointerPhase::Held:
            pointers.Move(key, at);
            break;
        case PointerPhase::Released:
            pointers.Release(key, at);
            break;
    }
    // The three parts of the device key are stored separately so that Apply can rebuild the same
    // key, and later moves and releases match their press.
    InputEvent e = Event(InputEvent::Kind::Pointer);
    e.pointerSource = key.source;
    e.device = key.device;
    e.finger = key.finger;
    e.phase = phase;
    e.position = at;
    Report(e);
}

// The controller events that change what the game sees, as an InputEvent; false for the rest.
bool DescribePadEvent(const SDL_Event& event, InputEvent& out) {
    switch (event.type) {
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out = Event(InputEvent::Kind::PadButton);
            out.down = event.type == SDL_CONTROLLERBUTTONDOWN;
            out.pad = event.cbutton.which;
            out.control = event.cbutton.button;
            return true;
        case SDL_CONTROLLERAXISMOTION:
            // Only the left stick steers; the right stick and triggers would flood a recording.
            if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
                event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
                return false;
            out = Event(InputEvent::Kind::PadAxis);
            out.pad = event.caxis.which;
            out.control = event.caxis.axis;
            out.value = event.caxis.value;
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            out = Event(InputEvent::Kind::PadRemoved);
            out.pad = event.cdevice.which;
            return true;
        // A controller being added ends up here: it presses nothing, and its event carries a
        // device index where the others carry an instance id.
        default:
            return false;
    }
}

// The inverse of DescribePadEvent, so that a replayed change reaches the mapper as an ordinary SDL
// event. The default case serves PadRemoved, the one other kind Apply passes in.
SDL_Event PadEvent(const InputEvent& e) {
    SDL_Event event{};
    switch (e.kind) {
        case InputEvent::Kind::PadButton:
            event.type = e.down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
            event.cbutton.which = e.pad;
            event.cbutton.button = static_cast<Uint8>(e.control);
            break;
        case InputEvent::Kind::PadAxis:
            event.type = SDL_CONTROLLERAXISMOTION;
            event.caxis.which = e.pad;
            event.caxis.axis = static_cast<Uint8>(e.control);
            event.caxis.value = e.value;
            break;
        default:
            event.type = SDL_CONTROLLERDEVICEREMOVED;
            event.cdevice.which = e.pad;
            break;
    }
    return event;
}

// Shared by live and replayed events, so both meet the same mapping and stick thresholds. The
// result says whether the mapper used the event, which is wider than what gets reported: a
// right-stick move returns true but is not recorded.
bool HandlePad(const SDL_Event& event) {
    InputEvent described;
    bool changes = DescribePadEvent(event, described);
    bool used = State().gamepads.HandleEvent(event);
    if (used && changes) Report(described);
    return used;
}

// Scales SDL's normalised finger position to window pixels: in a 1280 by 720 window, (0.25, 0.5)
// becomes (320, 360). Until a size has been set, the window itself is asked; if it cannot be found
// either, the unset size of 0 puts the touch at the origin.
Vec2 TouchPosition(const SDL_TouchFingerEvent& finger) {
    InputState& s = State();
    int w = s.windowWidth, h = s.windowHeight;
    if (w <= 0 || h <= 0) {
        if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID))
            SDL_GetWindowSize(window, &w, &h);
    }
    return {finger.x * static_cast<float>(w), finger.y * static_cast<float>(h)};
}

bool HandleKey(const SDL_KeyboardEvent& key, bool down) {
    // Repeats count as used but go no further. After a ReleaseAll, a repeat from a key still
    // physically down would otherwise look like a fresh press.
    if (key.repeat) return true;
    ApplyKey(static_cast<Key>(key.keysym.scancode), KeySource::Keyboard, down);
    return true;
}

bool HandleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    Vec2 at{static_cast<float>(button.x), static_cast<float>(button.y)};
    ApplyPointer(kMouse, at, down ? PointerPhase::Pressed : PointerPhase::Released);
    return true;
}

bool HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return false;
    ApplyPointer(kMouse, {static_cast<float>(motion.x), static_cast<float>(motion.y)},
                 PointerPhase::Held);
    return true;
}

bool HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
    // Finger ids are only unique within their touch device.
    DeviceKey key{PointerSource::Touch, finger.touchId, finger.fingerId};
    PointerPhase phase = type == SDL_FINGERDOWN ? PointerPhase::Pressed
                         : type == SDL_FINGERUP ? PointerPhase::Released
                                                : PointerPhase::Held;
    ApplyPointer(key, TouchPosition(finger), phase);
    return true;
}

bool HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ReleaseEverything();
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Input::SetWindowSize(window.data1, window.data2);
            return true;
        default:
            return false;
    }
}

}  // namespace

bool Input::GetKey(Key key) {
    return State().keys.Held(key);
}
bool Input::GetKeyDown(Key key) {
    return State().keys.Pressed(key);
}
bool Input::GetKeyUp(Key key) {
    return State().keys.Released(key);
}

void Input::BeginFrame() {
    State().keys.BeginFrame();
    State().pointers.BeginFrame();
}

bool Input::HandleEvent(const SDL_Event& event) {
    // Size changes still get through, so the stored size is right for touches once devices count
    // again. Replayed pointers do not depend on it, as their positions are already in pixels.
    if (State().devicesIgnored) {
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            return HandleWindow(event.window);
        return false;
    }
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key, event.type == SDL_KEYDOWN);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        case SDL_MOUSEMOTION:
            return HandleMouseMotion(event.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event.tfinger, event.type);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window);
        case SDL_APP_WILLENTERBACKGROUND:
            ReleaseEverything();
            return true;
        default:
            // Anything else is offered to the mapper, which returns false for events that are not
            // from a controller.
            return HandlePad(event);
    }
}

void Input::SimulateKey(Key key, bool down) {
    // Script has its own source bit, so a scripted release does not let go of a key the keyboard
    // or a controller still holds.
    ApplyKey(key, KeySource::Script, down);
}

void Input::SimulatePointer(int id, float x, float y, PointerPhase phase) {
    // The source keeps script id 0 apart from the mouse, whose device and finger are also 0.
    ApplyPointer({PointerSource::Script, 0, id}, {x, y}, phase);
}

const std::vector<Pointer>& Input::Pointers() {
    return State().pointers.pointers();
}

const Pointer* Input::GetPointer(PointerId id) {
    return State().pointers.Find(id);
}

void Input::SetWindowSize(int width, int height) {
    State().windowWidth = width;
    State().windowHeight = height;
}

bool Input::OpenGamepads() {
    // SDL counts subsystem starts, so returning early keeps repeated calls from adding starts that
    // would each need their own quit.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning(std::string("No game controller support: ") + SDL_GetError());
        return false;
    }
    return true;
}

void Input::MapGamepadButton(SDL_GameControllerButton button, Key key) {
    State().gamepads.MapButton(button, key);
}

int Input::GamepadCount() {
    return State().gamepads.connectedCount();
}

void Input::ReleaseAll() {
    ReleaseEverything();
}

void Input::SetObserver(std::function<void(const InputEvent&)> observer) {
    State().observer = std::move(observer);
}

// Pad events go back through the mapper, so the keys they press follow the mapping in force at
// replay, not the one at recording.
void Input::Apply(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Key:
            ApplyKey(e.key, e.keySource, e.down);
            break;
        case InputEvent::Kind::Pointer:
            ApplyPointer({e.pointerSource, e.device, e.finger}, e.position, e.phase);
            break;
        case InputEvent::Kind::PadButton:
        case InputEvent::Kind::PadAxis:
        case InputEvent::Kind::PadRemoved:
            HandlePad(PadEvent(e));
            break;
        case InputEvent::Kind::ReleaseAll:
            ReleaseEverything();
            break;
    }
}

void Input::SetDevicesIgnored(bool ignored) {
    State().devicesIgnored = ignored;
}

void Input::Reset() {
    InputState& s = State();
    // Closing the controllers can leave released edges on the keys they held; clearing the keys
    // afterwards wipes those too.
    s.gamepads.CloseAll();
    s.keys.Clear();
    s.pointers.Clear();
    s.windowWidth = 0;
    s.windowHeight = 0;
    s.observer = nullptr;
    s.devicesIgnored = false;
}

}  // namespace engine
