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

struct InputState {
    KeyboardState keys;
    PointerTracker pointers;
    GamepadMapper gamepads{keys};
    int windowWidth = 0;
    int windowHeight = 0;
};

InputState& State() {
    static InputState state;
    return state;
}

void ReleaseEverything() {
    InputState& s = State();
    s.keys.ReleaseAll();
    s.gamepads.ReleaseAll();
    s.pointers.ReleaseAll();
}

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
    if (key.repeat) return true;
    auto code = static_cast<Key>(key.keysym.scancode);
    if (down)
        State().keys.Press(code, KeySource::Keyboard);
    else
        State().keys.Release(code, KeySource::Keyboard);
    return true;
}

bool HandleMouseButton(const SDL_MouseButtonEvent& button, bool down) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return false;
    Vec2 at{static_cast<float>(button.x), static_cast<float>(button.y)};
    if (down)
        State().pointers.Press(kMouse, at);
    else
        State().pointers.Release(kMouse, at);
    return true;
}

bool HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return false;
    Vec2 at{static_cast<float>(motion.x), static_cast<float>(motion.y)};
    State().pointers.Move(kMouse, at);
    return true;
}

bool HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return false;
    // Finger ids are only unique within their touch device.
    DeviceKey key{PointerSource::Touch, finger.touchId, finger.fingerId};
    Vec2 at = TouchPosition(finger);
    PointerTracker& pointers = State().pointers;
    if (type == SDL_FINGERDOWN)
        pointers.Press(key, at);
    else if (type == SDL_FINGERUP)
        pointers.Release(key, at);
    else
        pointers.Move(key, at);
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
            return State().gamepads.HandleEvent(event);
    }
}

void Input::SimulateKey(Key key, bool down) {
    if (down)
        State().keys.Press(key, KeySource::Script);
    else
        State().keys.Release(key, KeySource::Script);
}

void Input::SimulatePointer(int id, float x, float y, PointerPhase phase) {
    PointerTracker& pointers = State().pointers;
    DeviceKey key{PointerSource::Script, 0, id};
    switch (phase) {
        case PointerPhase::Pressed:
            pointers.Press(key, {x, y});
            break;
        case PointerPhase::Held:
            pointers.Move(key, {x, y});
            break;
        case PointerPhase::Released:
            pointers.Release(key, {x, y});
            break;
    }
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

void Input::Reset() {
    InputState& s = State();
    s.gamepads.CloseAll();
    s.keys.Clear();
    s.pointers.Clear();
    s.windowWidth = 0;
    s.windowHeight = 0;
}

}  // namespace engine
