#pragma once

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class InputController;

// The phone controls of the game screen: left and right at the bottom left, the pipe control
// right of them, jump and fire at the bottom right; small see-through pictures over the ground
// strip, with touch zones reaching higher. Each finger owns the control it pressed, so running
// and jumping work together. A direction calls SetMoveDirection(±1) when
// pressed and 0 when released (or the other direction, if a second finger still holds it);
// jump, fire and pipe act once per press. A finger may slide from one control onto another
// (run left to run right, run to jump) and off a control to let it go. Whether fire and pipe
// show is decided elsewhere (the HUD and the pipe detector); fire is built visible, pipe hidden.
class OnScreenControls {
public:
    engine::GameObject* root = nullptr;  // stretched over its canvas; hide it to hide them all
    engine::Button* buttonLeft = nullptr;
    engine::Button* buttonRight = nullptr;
    engine::Button* buttonJump = nullptr;
    engine::Button* buttonFire = nullptr;
    engine::Button* buttonPipe = nullptr;

    // Builds the controls under `canvas` (a Canvas object or a child of one) bound to `input`.
    static OnScreenControls Build(engine::Transform& canvas, InputController* input);
};

}  // namespace game
