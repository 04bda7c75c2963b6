#pragma once

#include "engine/core/Component.h"

namespace game {

// Brings up the application's services once per process (Context::Init) from the start-up
// scene.
class StartGameController : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace game
