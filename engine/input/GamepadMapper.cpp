/*
 * Turns controller events into key presses by keeping a record for each pad of which buttons and
 * stick directions are held. An event first changes that record, then Refresh works out from all
 * pads and the current mapping whether the key is held, and tells KeyboardState so as the Gamepad
 * source. Because keys are derived from the record and not forwarded event by event, two controls
 * that share a key cannot release it under each other. Code that changes pads or mappings must
 * therefore refresh the affected keys afterwards.
 */
#include "engine/input/GamepadMapper.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

GamepadMapper::GamepadMapper(KeyboardState& keys) : keys_(keys) {
    buttonKeys_.fill(Key::Unknown);
    buttonKeys_[SDL_CONTROLLER_BUTTON_DPAD_LEFT] = Key::A;
    buttonKeys_[SDL_CONTROLLER_BUTTON_DPAD_RIGHT] = Key::D;
    buttonKeys_[SDL_CONTROLLER_BUTTON_DPAD_UP] = Key::W;
    buttonKeys_[SDL_CONTROLLER_BUTTON_DPAD_DOWN] = Key::S;
    buttonKeys_[SDL_CONTROLLER_BUTTON_A] = Key::Space;
    buttonKeys_[SDL_CONTROLLER_BUTTON_B] = Key::F;
    buttonKeys_[SDL_CONTROLLER_BUTTON_X] = Key::F;
    buttonKeys_[SDL_CONTROLLER_BUTTON_Y] = Key::S;
    buttonKeys_[SDL_CONTROLLER_BUTTON_START] = Key::Escape;
    buttonKeys_[SDL_CONTROLLER_BUTTON_BACK] = Key::P;
    stickKeys_ = {Key::A, Key::D, Key::W, Key::S};
}

GamepadMapper::~GamepadMapper() {
    CloseAll();
}

bool GamepadMapper::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Added(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Removed(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Button(event.cbutton.which, event.cbutton.button,
                   event.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
            return true;
        default:
            return false;
    }
}

void GamepadMapper::MapButton(SDL_GameControllerButton button, Key key) {
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    Key old = buttonKeys_[button];
    buttonKeys_[button] = key;
    // The table already holds the new key, so the old one is let go unless another held control
    // maps to it. With B held and remapped from F to E, F is released and E pressed; if X is held
    // too, F stays down.
    Refresh(old);
    Refresh(key);
}

void GamepadMapper::MapStick(Key left, Key right, Key up, Key down) {
    std::array<Key, kDirections> old = stickKeys_;
    stickKeys_ = {left, right, up, down};
    // Keys dropped from the mapping are no longer in either table, so RefreshAll would not reach
    // them and a held one would stay down.
    for (Key key : old)
        Refresh(key);
    RefreshAll();
}

void GamepadMapper::ReleaseAll() {
    for (Pad& pad : pads_) {
        pad.buttons.reset();
        pad.stick.reset();
    }
    RefreshAll();
}

void GamepadMapper::CloseAll() {
    // After SDL_Quit the handles are already gone.
    bool open = SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0;
    for (Pad& pad : pads_)
        if (pad.handle && open) SDL_GameControllerClose(pad.handle);
    // The pads must be gone before the refresh: with no pad left, each mapped key finds no holder
    // and is released.
    pads_.clear();
    RefreshAll();
}

void GamepadMapper::Added(int deviceIndex) {
    SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
    if (!handle) {
        Log::Warning(std::string("Could not open game controller: ") + SDL_GetError());
        return;
    }
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // The entry may already exist without a handle if a button or axis event for this id came
    // first; it then keeps its held state and gains the handle below.
    Pad& pad = PadFor(id);
    if (pad.handle) {
        // Already open (SDL reports controllers present at start-up once more): keep one handle.
        SDL_GameControllerClose(handle);
        return;
    }
    pad.handle = handle;
    const char* name = SDL_GameControllerName(handle);
    Log::Debug(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void GamepadMapper::Removed(SDL_JoystickID id) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    if (it == pads_.end()) return;
    if (it->handle) SDL_GameControllerClose(it->handle);
    pads_.erase(it);
    RefreshAll();
}

void GamepadMapper::Button(SDL_JoystickID id, int button, bool down) {
    // The index is used for both the bitset and the key table, so it must be in range for both.
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX) return;
    PadFor(id).buttons.set(button, down);
    Refresh(buttonKeys_[button]);
}

void GamepadMapper::Axis(SDL_JoystickID id, int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    float travel = static_cast<float>(value) / 32767.0f;
    Pad& pad = PadFor(id);
    // Screen y points down, as does the stick's y axis.
    Direction negative = axis == SDL_CONTROLLER_AXIS_LEFTX ? kLeft : kUp;
    Direction positive = axis == SDL_CONTROLLER_AXIS_LEFTX ? kRight : kDown;
    auto update = [&](Direction dir, float amount) {
        // A held direction needs less travel to stay held than to start, so a stick resting near
        // one threshold does not flicker. A value of 16384 (just over 0.5) presses, 13000 (about
        // 0.40) keeps holding, and 11000 (about 0.34) lets go.
        float threshold = pad.stick[dir] ? kStickRelease : kStickPress;
        pad.stick.set(dir, amount >= threshold);
        Refresh(stickKeys_[dir]);
    };
    // Both directions are updated on each event because a flick can skip the centre: a jump from
    // full left to 32767 gives left an amount of -1, which clears it, before right is set.
    update(negative, -travel);
    update(positive, travel);
}

// Finds the pad or adds one. The reference points into the vector, so it must not be kept across a
// call that adds or erases pads.
GamepadMapper::Pad& GamepadMapper::PadFor(SDL_JoystickID id) {
    for (Pad& pad : pads_)
        if (pad.id == id) return pad;
    pads_.push_back(Pad{});
    pads_.back().id = id;
    return pads_.back();
}

bool GamepadMapper::HoldsKey(const Pad& pad, Key key) const {
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (pad.buttons[b] && buttonKeys_[b] == key) return true;
    for (int d = 0; d < kDirections; ++d)
        if (pad.stick[d] && stickKeys_[d] == key) return true;
    return false;
}

void GamepadMapper::Refresh(Key key) {
    if (key == Key::Unknown) return;
    bool held =
        std::any_of(pads_.begin(), pads_.end(), [&](const Pad& pad) { return HoldsKey(pad, key); });
    if (held)
        keys_.Press(key, KeySource::Gamepad);
    else
        keys_.Release(key, KeySource::Gamepad);
}

// A key can come up several times, as S does for d-pad down, Y and stick down by default. Repeats
// do no harm, since each Refresh recomputes the same answer and KeyboardState adds no second edge.
void GamepadMapper::RefreshAll() {
    for (Key key : buttonKeys_)
        Refresh(key);
    for (Key key : stickKeys_)
        Refresh(key);
}

}  // namespace engine
