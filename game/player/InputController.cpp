/*
 * Merges two input sources into calls on one player. The on-screen operations act at once, except
 * that a direction is also kept in `dir`; Update then reads the keyboard and applies `dir` last,
 * so a held on-screen direction overrides the keys.
 */
#include "game/player/InputController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/core/SoundController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

using engine::Input;
using engine::Key;

namespace {

bool Held(Key a, Key b) {
    return Input::GetKey(a) || Input::GetKey(b);
}
bool Pressed(Key a, Key b) {
    return Input::GetKeyDown(a) || Input::GetKeyDown(b);
}
bool Released(Key a, Key b) {
    return Input::GetKeyUp(a) || Input::GetKeyUp(b);
}

}  // namespace

void InputController::Awake() {
    if (!player) player = gameObject().GetComponentInParent<CharacterController>();
}

bool InputController::Dying() const {
    // A missing player counts as dying, so callers may use `player` without a null check once this
    // returns false.
    return !player || player->isDie;
}

void InputController::SetMoveDirection(int direction) {
    if (Dying()) return;
    player->baseObjectController->SetMoveDirection(direction);
    dir = direction;
}

void InputController::Jump() {
    if (!Dying()) DoJump();
}

void InputController::CheckPipe() {
    if (!Dying()) player->GoToPipe();
}

void InputController::Fire() {
    if (!Dying()) player->FireBullet();
}

void InputController::DoJump() {
    BaseObjectController* body = player->baseObjectController;
    // Only the sound depends on the count; StartJump is called either way. DoJump itself does not
    // check `player`, so both callers do it first.
    if (body->numberJumpLeft >= 1) {
        SoundController* sound = SoundController::Instance();
        sound->PlaySound(sound->soundJump);
    }
    body->StartJump();
}

void InputController::Update() {
    if (!player || player->isAutoMove || player->isDie) return;
    ReadKeyboard();
    // Must follow ReadKeyboard: releasing a key sends 0, and this line restores the direction a
    // finger still holds.
    if (dir != 0) player->baseObjectController->SetMoveDirection(dir);
}

void InputController::ReadKeyboard() {
    BaseObjectController* body = player->baseObjectController;
    if (Held(Key::A, Key::Left)) body->SetMoveDirection(-1);
    if (Held(Key::D, Key::Right)) body->SetMoveDirection(1);
    // With A and D both held, letting go of D sends -1 and then 0 in that frame; the next frame
    // sends -1 again because A is still down.
    if (Released(Key::A, Key::Left) || Released(Key::D, Key::Right)) body->SetMoveDirection(0);
    if (Input::GetKeyDown(Key::Space)) DoJump();
    if (Pressed(Key::J, Key::F)) player->FireBullet();
    if (Pressed(Key::S, Key::Down)) player->GoToPipe();
}

}  // namespace game
