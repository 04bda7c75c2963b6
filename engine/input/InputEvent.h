#pragma once

#include <cstdint>

#include "engine/input/Key.h"
#include "engine/input/KeyboardState.h"
#include "engine/input/Pointer.h"

namespace engine {

// One change the input path took in, in a form that can be stored and applied again later
// (Input::Apply), so a recorded run replays through the same rules as the devices: the keyboard
// state's edges and sources, the pointer tracker's ids, the gamepad mapping and stick thresholds.
struct InputEvent {
    enum class Kind : uint8_t {
        Key,         // `key` went down or up from `keySource` (Keyboard or Script)
        Pointer,     // a press, move or release of the device pointer
                     // `pointerSource`/`device`/`finger`
        PadButton,   // controller `pad`'s button `control` went down or up
        PadAxis,     // controller `pad`'s axis `control` moved to `value`
        PadRemoved,  // controller `pad` went away (it lets go of what it held)
        ReleaseAll,  // focus lost or the app went to the background: everything let go
    };
    Kind kind = Kind::Key;
    bool down = false;  // Key, PadButton

    Key key = Key::Unknown;
    KeySource keySource = KeySource::Keyboard;

    PointerSource pointerSource = PointerSource::Mouse;
    int64_t device = 0;  // the touch device
    int64_t finger = 0;  // the finger, or the script's pointer id
    PointerPhase phase = PointerPhase::Pressed;
    Vec2 position;  // window pixels, origin top-left, y down

    int32_t pad = 0;    // SDL joystick instance id
    int control = 0;    // SDL_GameControllerButton or SDL_GameControllerAxis
    int16_t value = 0;  // axis position, -32768..32767
};

}  // namespace engine
