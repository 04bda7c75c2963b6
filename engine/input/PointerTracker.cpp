/*
 * Keeps the list of active pointers and moves each one through Pressed, Held and Released as
 * frames pass. Entries are added to and dropped from pointers_ and slots_ together, because index
 * i in one belongs to index i in the other. BeginFrame has to run once per frame, or phases stand
 * still and released pointers stay listed.
 */
#include "engine/input/PointerTracker.h"

namespace engine {

PointerTracker::PointerTracker() {
    // Ten fingers: a frame with new presses allocates nothing.
    pointers_.reserve(10);
    slots_.reserve(10);
}

void PointerTracker::BeginFrame() {
    size_t kept = 0;
    for (size_t i = 0; i < pointers_.size(); ++i) {
        Pointer& pointer = pointers_[i];
        if (pointer.phase == PointerPhase::Released) continue;
        // A slot that is not down here was pressed and released inside the last frame, so it shows
        // Released now and the following call drops it.
        pointer.phase = slots_[i].down ? PointerPhase::Held : PointerPhase::Released;
        // Survivors slide down over dropped entries, which keeps press order.
        pointers_[kept] = pointer;
        slots_[kept] = slots_[i];
        ++kept;
    }
    pointers_.resize(kept);
    slots_.resize(kept);
}

// Matches only slots still down, so a key released and pressed again within a frame gets a second
// entry with its own id.
int PointerTracker::FindDown(const DeviceKey& key) const {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].down && slots_[i].key == key) return static_cast<int>(i);
    return -1;
}

PointerId PointerTracker::Press(const DeviceKey& key, Vec2 position) {
    if (int i = FindDown(key); i >= 0) {
        pointers_[i].position = position;
        return pointers_[i].id;
    }
    Pointer pointer;
    pointer.id = nextId_++;
    pointer.position = position;
    pointer.pressPosition = position;
    pointer.phase = PointerPhase::Pressed;
    pointer.source = key.source;
    pointers_.push_back(pointer);
    slots_.push_back({key, true});
    return pointer.id;
}

void PointerTracker::Move(const DeviceKey& key, Vec2 position) {
    if (int i = FindDown(key); i >= 0) pointers_[i].position = position;
}

void PointerTracker::Release(const DeviceKey& key, Vec2 position) {
    int i = FindDown(key);
    if (i < 0) return;
    pointers_[i].position = position;
    slots_[i].down = false;
    // Pressed this frame: the release shows on the next frame.
    if (pointers_[i].phase == PointerPhase::Held) pointers_[i].phase = PointerPhase::Released;
}

void PointerTracker::ReleaseAll() {
    for (size_t i = 0; i < pointers_.size(); ++i) {
        if (!slots_[i].down) continue;
        slots_[i].down = false;
        if (pointers_[i].phase == PointerPhase::Held) pointers_[i].phase = PointerPhase::Released;
    }
}

void PointerTracker::Clear() {
    // nextId_ keeps counting, so ids handed out earlier do not come back.
    pointers_.clear();
    slots_.clear();
}

const Pointer* PointerTracker::Find(PointerId id) const {
    for (const Pointer& pointer : pointers_)
        if (pointer.id == id) return &pointer;
    return nullptr;
}

}  // namespace engine
