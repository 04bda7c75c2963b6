#pragma once

#include <array>
#include <cstdint>

#include "engine/input/Key.h"

namespace engine {

// Who holds a key down. A key is held while any source holds it, so the keyboard and a gamepad
// button mapped to the same key never cancel each other.
enum class KeySource : uint8_t { Keyboard = 1, Script = 2, Gamepad = 4 };

// Held / pressed this frame / released this frame for every key.
//
// A key pressed and released within one frame counts as pressed and held for that frame and as
// released on the next, so a quick tap is never lost and a press is always seen before its
// release. A key released and pressed again within one frame reports both edges that frame.
class KeyboardState {
public:
    // Starts a new frame: clears the edges of the last one and completes deferred releases.
    void BeginFrame();
    void Press(Key key, KeySource source);
    void Release(Key key, KeySource source);
    // Releases every key at once (focus lost): held keys report released this frame.
    void ReleaseAll();
    // Forgets everything, edges included.
    void Clear();

    bool Held(Key key) const { return Entry(key).held; }
    bool Pressed(Key key) const { return Entry(key).pressed; }
    bool Released(Key key) const { return Entry(key).released; }

private:
    struct KeyEntry {
        uint8_t sources = 0;  // what physically holds the key now
        bool held = false;    // what the game sees; outlives `sources` for a same-frame release
        bool pressed = false;
        bool released = false;
    };
    static int Index(Key key);
    const KeyEntry& Entry(Key key) const { return keys_[Index(key)]; }

    std::array<KeyEntry, kKeyCount> keys_{};
};

}  // namespace engine
