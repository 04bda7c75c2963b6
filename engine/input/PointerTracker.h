#pragma once

#include <cstdint>
#include <vector>

#include "engine/input/Pointer.h"

namespace engine {

// A device's own name for one of its pointers.
struct DeviceKey {
    PointerSource source = PointerSource::Mouse;
    int64_t device = 0;  // the touch device; 0 for the mouse and scripts
    int64_t finger = 0;  // the finger, or the script's pointer id

    bool operator==(const DeviceKey&) const = default;
};

// Every active pointer and its phase this frame. Devices name their pointers by a DeviceKey (a
// touch device and finger, a script's own id); the tracker hands out the PointerIds.
//
// A pointer pressed and released within one frame is Pressed that frame and Released the next,
// so a quick tap always reaches a button as a press followed by a release.
class PointerTracker {
public:
    PointerTracker();
    // Starts a new frame: drops pointers released last frame, turns pressed ones into held, and
    // completes releases deferred from last frame.
    void BeginFrame();
    // A new press of the device pointer `key`. A press of a key that is still down is taken as
    // a move.
    PointerId Press(const DeviceKey& key, Vec2 position);
    void Move(const DeviceKey& key, Vec2 position);
    void Release(const DeviceKey& key, Vec2 position);
    // Releases every pointer (focus lost).
    void ReleaseAll();
    void Clear();

    // In press order.
    const std::vector<Pointer>& pointers() const { return pointers_; }
    const Pointer* Find(PointerId id) const;

private:
    struct Slot {
        DeviceKey key;
        bool down;  // the device still holds it; false once its release is known
    };
    // The pointer the device holds as `key`, or -1.
    int FindDown(const DeviceKey& key) const;

    std::vector<Pointer> pointers_;
    std::vector<Slot> slots_;  // parallel to pointers_
    PointerId nextId_ = 1;
};

}  // namespace engine
