#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class CharacterController;

// The end of a level, driven by what the player's box touches: the pole (grab it and slide
// down), its foot (hop off and walk right on its own) and the finish point (stop there; the
// next level is worked out, saved and announced). Sits on the player's root object.
class CharacterAutoMove : public engine::Behaviour {
public:
    CharacterController* characterController = nullptr;
    bool isTouchFinish = false;  // the finish point has been reached
    bool isTouchEnd = false;     // the foot of the pole has been reached

    // The level after "W_L": W_(L+1) up to level 4, then (W+1)_1 up to world 8; "8_4" stays.
    // Nothing when `identifier` is not two whole numbers joined by "_".
    static std::optional<std::string> NextLevel(const std::string& identifier);

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;

protected:
    void Awake() override;

private:
    void Check(engine::Collider2D& other);
    void TouchPole(engine::Collider2D& pole);
    void TouchEndPole(engine::Collider2D& foot);
    void TouchFinish();
    void AdvanceLevel();
    std::string FinishedIdentifier(const std::string& mapName) const;
};

}  // namespace game
