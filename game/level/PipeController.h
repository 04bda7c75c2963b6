#pragma once

#include <simdjson.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;

// One pipe of a map: an entry pipe takes the player through to another map, an exit pipe is
// where a player arriving from a given map comes out. The object is an invisible trigger at the
// centre of the pipe's rectangle; the pipe itself is drawn by the map's tiles.
class PipeController : public engine::Behaviour {
public:
    float width = 0, height = 0;  // units
    bool isComeIn = false;        // an entry pipe; false for exit pipes
    // Entry pipe: the map it leads to. Exit pipe: the map a player must come from.
    std::string level;
    bool isHorizontal = false;             // the player goes in sideways, to the right
    engine::Transform* arrow = nullptr;    // sign shown on entry pipes only
    engine::Vec3 startPos, endPos;         // the travelling player's path
    bool isMoveCharacter = false;          // the travel is running
    float timeMovePipe = 1.5f;             // seconds of scaled time
    float timeMove = 0;                    // seconds of the travel so far
    engine::Transform* player = nullptr;   // the travelling player
    std::string name;                      // the property entry read last
    engine::BoxCollider2D* box = nullptr;  // the trigger, sized to the pipe

    // Configures the pipe from its map object ("width", "height", "properties").
    void SetData(simdjson::dom::object object);
    // Takes the player through an entry pipe; exit pipes, a pipe already carrying the player
    // and a target the catalogue lacks ignore the call.
    void ComeIn(CharacterController* character);

    // `text` without any "level" in it: "level1_2" -> "1_2".
    static std::string WithoutLevel(std::string text);

protected:
    void Update() override;

private:
    void EndTravel();
    bool TargetExists() const;
};

}  // namespace game
