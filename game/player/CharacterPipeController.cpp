#include "game/player/CharacterPipeController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/Button.h"
#include "game/gameplay/GUIManager.h"
#include "game/level/PipeController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"

namespace game {

void CharacterPipeController::Awake() {
    if (!characterController)
        characterController = gameObject().GetComponentInParent<CharacterController>();
}

void CharacterPipeController::Start() {
    // Nobody starts standing in a pipe mouth; the button waits for one.
    if (!pipeController) ShowPipeButton(false);
}

void CharacterPipeController::ShowPipeButton(bool show) {
    GUIManager* gui = GUIManager::Instance();
    if (!gui || !gui->buttonPipe) return;
    engine::GameObject& button = gui->buttonPipe->gameObject();
    if (button.activeSelf() != show) button.SetActive(show);
}

void CharacterPipeController::OnTriggerEnter2D(engine::Collider2D& other) {
    if (auto* pipe = other.gameObject().GetComponent<PipeController>()) pipeController = pipe;
}

void CharacterPipeController::OnTriggerExit2D(engine::Collider2D& other) {
    if (!pipeController || &other.gameObject() != &pipeController->gameObject()) return;
    pipeController = nullptr;
    ShowPipeButton(false);
}

void CharacterPipeController::Update() {
    if (!pipeController || !pipeController->isComeIn || !characterController) return;
    const BaseObjectController* body = characterController->baseObjectController;
    ShowPipeButton(body && body->hasJustGrounded);
}

void CharacterPipeController::CheckPipe() {
    if (!pipeController || !characterController) return;
    characterController->PlaySoundPipe();
    pipeController->ComeIn(characterController);
}

}  // namespace game
