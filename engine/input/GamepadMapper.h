#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <array>
#include <bitset>
#include <vector>

#include "engine/input/Key.h"
#include "engine/input/KeyboardState.h"

namespace engine {

// Turns game controllers into the keys the game already reads: buttons and the left stick press
// and release keys as the Gamepad source of a KeyboardState. Handles hot-plugging: a controller
// added while the game runs is opened, one removed releases whatever it held.
//
// Default mapping: d-pad and left stick to W A S D, south button (A) to Space, east (B) and west
// (X) to F, north (Y) to S, Start to Escape, Back to P.
class GamepadMapper {
public:
    explicit GamepadMapper(KeyboardState& keys);
    ~GamepadMapper();
    GamepadMapper(const GamepadMapper&) = delete;
    GamepadMapper& operator=(const GamepadMapper&) = delete;

    // True when the event was a controller event (and so used here).
    bool HandleEvent(const SDL_Event& event);
    // Which key a button stands for; Key::Unknown unmaps it.
    void MapButton(SDL_GameControllerButton button, Key key);
    // Which keys the left stick stands for, by direction.
    void MapStick(Key left, Key right, Key up, Key down);
    // Forgets what every controller holds (focus lost); controllers stay open.
    void ReleaseAll();
    // Closes every controller.
    void CloseAll();

    int connectedCount() const { return static_cast<int>(pads_.size()); }

    // Stick travel (0..1) past which a direction counts as held, and back under which it lets go.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.35f;

private:
    enum Direction { kLeft, kRight, kUp, kDown, kDirections };
    struct Pad {
        SDL_JoystickID id = -1;
        SDL_GameController* handle = nullptr;  // null for a controller only known by its events
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> buttons;
        std::bitset<kDirections> stick;
    };

    void Added(int deviceIndex);
    void Removed(SDL_JoystickID id);
    void Button(SDL_JoystickID id, int button, bool down);
    void Axis(SDL_JoystickID id, int axis, int value);
    Pad& PadFor(SDL_JoystickID id);
    bool HoldsKey(const Pad& pad, Key key) const;
    void Refresh(Key key);
    void RefreshAll();

    KeyboardState& keys_;
    std::vector<Pad> pads_;
    std::array<Key, SDL_CONTROLLER_BUTTON_MAX> buttonKeys_{};
    std::array<Key, kDirections> stickKeys_{};
};

}  // namespace engine
