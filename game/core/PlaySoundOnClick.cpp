#include "game/core/PlaySoundOnClick.h"

#include "engine/core/GameObject.h"
#include "game/core/SoundController.h"

namespace game {

void PlaySoundOnClick::Awake() {
    button = GetComponent<engine::Button>();
    if (!button) return;
    listened_ = button;
    listener_ = button->onClick.Add([] {
        SoundController* sound = SoundController::Instance();
        sound->PlaySound(sound->soundClick);
    });
}

void PlaySoundOnClick::OnDestroy() {
    // The button may outlive this component; leave no listener behind.
    if (engine::Button* alive = listened_.Get()) alive->onClick.Remove(listener_);
}

}  // namespace game
