#pragma once

#include <SDL_scancode.h>

#include <string>
#include <string_view>

namespace engine {

// A key by its position on the keyboard (an SDL scancode), so A and D sit where a QWERTY player
// expects them on any layout. The names below are the ones the game and its scripts use; every
// other scancode is a valid Key too.
enum class Key : int {
    Unknown = SDL_SCANCODE_UNKNOWN,
    A = SDL_SCANCODE_A,
    D = SDL_SCANCODE_D,
    E = SDL_SCANCODE_E,
    F = SDL_SCANCODE_F,
    J = SDL_SCANCODE_J,
    K = SDL_SCANCODE_K,
    L = SDL_SCANCODE_L,
    P = SDL_SCANCODE_P,
    Q = SDL_SCANCODE_Q,
    R = SDL_SCANCODE_R,
    S = SDL_SCANCODE_S,
    W = SDL_SCANCODE_W,
    Space = SDL_SCANCODE_SPACE,
    Enter = SDL_SCANCODE_RETURN,
    Escape = SDL_SCANCODE_ESCAPE,
    Tab = SDL_SCANCODE_TAB,
    Backspace = SDL_SCANCODE_BACKSPACE,
    Left = SDL_SCANCODE_LEFT,
    Right = SDL_SCANCODE_RIGHT,
    Up = SDL_SCANCODE_UP,
    Down = SDL_SCANCODE_DOWN,
    LeftShift = SDL_SCANCODE_LSHIFT,
    LeftCtrl = SDL_SCANCODE_LCTRL,
    F1 = SDL_SCANCODE_F1,
    F9 = SDL_SCANCODE_F9,
    F11 = SDL_SCANCODE_F11,
    F12 = SDL_SCANCODE_F12,
    Back = SDL_SCANCODE_AC_BACK,  // the phone's back key
};

inline constexpr int kKeyCount = SDL_NUM_SCANCODES;

// The key's SDL name ("A", "Space", "Return"); empty for Unknown.
std::string KeyName(Key key);
// Parses a key name as scripts write it: SDL names ("Space", "Left", "Return") and the names of
// the enum above ("Enter", "LeftShift"), case-insensitive. Unknown for anything else.
Key KeyFromName(std::string_view name);

}  // namespace engine
