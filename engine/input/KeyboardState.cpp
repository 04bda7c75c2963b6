/*
 * Tracks for each key which sources hold it and what the game sees, which can differ until the
 * next frame. Press and Release edit the source bits; BeginFrame drops old edges and finishes
 * releases that were put off.
 */
#include "engine/input/KeyboardState.h"

namespace engine {

int KeyboardState::Index(Key key) {
    int index = static_cast<int>(key);
    // Slot 0 stands in for Unknown and out-of-range keys; Press and Release skip it, so it reads
    // as not held.
    return index > 0 && index < kKeyCount ? index : 0;
}

void KeyboardState::BeginFrame() {
    for (KeyEntry& key : keys_) {
        key.pressed = false;
        key.released = false;
        // A tap within one frame leaves held set with no sources; its release edge appears here,
        // one frame later.
        if (key.held && key.sources == 0) {
            key.held = false;
            key.released = true;
        }
    }
}

void KeyboardState::Press(Key key, KeySource source) {
    int index = Index(key);
    if (index == 0) return;
    KeyEntry& entry = keys_[index];
    entry.sources |= static_cast<uint8_t>(source);
    if (!entry.held) {
        entry.held = true;
        entry.pressed = true;
    }
}

void KeyboardState::Release(Key key, KeySource source) {
    int index = Index(key);
    if (index == 0) return;
    KeyEntry& entry = keys_[index];
    auto bit = static_cast<uint8_t>(source);
    if ((entry.sources & bit) == 0) return;
    entry.sources &= static_cast<uint8_t>(~bit);
    // A key pressed this frame stays held until the next BeginFrame.
    if (entry.sources == 0 && !entry.pressed) {
        entry.held = false;
        entry.released = true;
    }
}

void KeyboardState::ReleaseAll() {
    for (KeyEntry& key : keys_) {
        key.sources = 0;
        if (key.held) {
            key.held = false;
            key.released = true;
        }
    }
}

void KeyboardState::Clear() {
    keys_.fill(KeyEntry{});
}

}  // namespace engine
