/*
 * Tracks the pipe under the player and turns it into a button and an entry. The trigger callbacks
 * set and clear one pointer, `pipeController`; Update reads it each frame, together with the
 * body's landing state and the GUI's control state, to decide whether the button shows. CheckPipe
 * uses the same pointer to hand the player over to the pipe.
 */
#include "game/player/CharacterPipeController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/gameplay/GUIManager.h"
#include "game/level/PipeController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

namespace {
constexpr float kSidewaysTurn = 90;  // degrees, anticlockwise
}  // namespace

void CharacterPipeController::Awake() {
    if (!characterController)
        characterController = gameObject().GetComponentInParent<CharacterController>();
}

void CharacterPipeController::Start() {
    // Nobody starts standing in a pipe mouth; the button waits for one.
    if (!pipeController) ShowPipeButton(false);
}

// Called every frame from Update while an entry pipe is touched, so the angle and the active state
// are written only when they differ from the wanted ones. A call that hides the button leaves the
// arrow's angle alone.
void CharacterPipeController::ShowPipeButton(bool show, const PipeController* pipe) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !gui->buttonPipe) return;
    engine::GameObject& button = gui->buttonPipe->gameObject();
    if (show && pipe) {
        // The button's picture points down; a quarter turn anticlockwise points it right.
        engine::Graphic* picture = gui->buttonPipe->targetGraphic;
        engine::Transform& arrow = picture ? picture->transform() : button.transform();
        float turn = pipe->isHorizontal ? kSidewaysTurn : 0;
        if (arrow.localEulerAngles().z != turn) arrow.SetLocalEulerAngles({0, 0, turn});
    }
    if (button.activeSelf() != show) button.SetActive(show);
}

void CharacterPipeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* pipe = other.gameObject().GetComponent<PipeController>()) pipeController = pipe;
}

void CharacterPipeController::OnTriggerExit2D(engine::Collider2D& other) {
    // Neighbouring pipes can overlap the player's box together. After entering A and then B the
    // pointer holds B, so leaving A must not clear it.
    if (!pipeController || &other.gameObject() != &pipeController->gameObject()) return;
    pipeController = nullptr;
    // Hidden here because Update returns early once the pointer is null and would leave the button
    // on screen.
    ShowPipeButton(false);
}

void CharacterPipeController::Update() {
    if (!pipeController || !pipeController->isComeIn || !characterController) return;
    const BaseObjectController* body = characterController->baseObjectController;
    GUIManager* gui = GUIManager::Instance();
    bool live = gui && gui->AreControlsLive();
    ShowPipeButton(live && body && body->hasJustGrounded, pipeController);
}

void CharacterPipeController::CheckPipe() {
    if (!pipeController || !characterController) return;
    characterController->PlaySoundPipe();
    pipeController->ComeIn(characterController);
}

}  // namespace game
