#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

class CharacterController;
class PipeController;

// The player's side of pipes: remembers the pipe the player's box touches, shows the pipe
// button while the player stands at an entry pipe and enters the pipe when the button is used.
// The button shows only while the movement controls are live (never over the start panel) and
// points down for a pipe in the floor, right for one in a wall.
// Sits on the player's root object, whose body box is the area that touches pipe triggers.
class CharacterPipeController : public engine::Behaviour {
public:
    CharacterController* characterController = nullptr;  // found on the object or its parents
    PipeController* pipeController = nullptr;            // the pipe touched last
    bool isOut = false;      // the map loader placed the player at a pipe exit
    std::string pipeString;  // the map the player came from, as the map loader handed it over

    // The pipe control was used: the pipe sound, then the pipe takes the player (entry pipes).
    void CheckPipe();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows or hides the pipe button; shown, its arrow points the way into `pipe`.
    static void ShowPipeButton(bool show, const PipeController* pipe = nullptr);
};

}  // namespace game
