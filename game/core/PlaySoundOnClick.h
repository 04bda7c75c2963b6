#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

namespace game {

// Gives the button on the same object the click sound.
class PlaySoundOnClick : public engine::Behaviour {
public:
    engine::Button* button = nullptr;  // found when the component wakes

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Button> listened_;  // the button the listener was added to
    int listener_ = 0;
};

}  // namespace game
