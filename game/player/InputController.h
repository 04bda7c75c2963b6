#pragma once

#include "engine/core/Component.h"

namespace game {

class CharacterController;

// Turns the player's intentions into calls on the player and its body. Two sources: the
// on-screen controls, bound to the four public operations (they check only that the player is
// not dying), and the keyboard (or a gamepad through its key mapping), read every frame and
// ignored while the player is dying or under scripted movement.
//
// Keys: A or Left runs left, D or Right runs right (with both held, right wins), Space jumps,
// J or F fires, S or Down enters a pipe. Fire and pipe act once per press, like their on-screen
// buttons. The pause key belongs to the HUD.
class InputController : public engine::Behaviour {
public:
    CharacterController* player = nullptr;
    int dir = 0;  // the direction last set by the on-screen controls: -1, 0 or 1

    // A held on-screen direction is re-applied every frame until 0 clears it.
    void SetMoveDirection(int direction);
    // Plays the jump sound exactly when a jump is left, then jumps.
    void Jump();
    void CheckPipe();
    void Fire();

protected:
    void Awake() override;
    void Update() override;

private:
    bool Dying() const;
    void ReadKeyboard();
    void DoJump();
};

}  // namespace game
