/*
 * Supplies a music source and an effects source and forwards clips to them. Awake adds whichever
 * source is absent, so Start can apply the sound setting to both. Muting lives on the sources, so
 * play requests need not check the setting.
 */
#include "game/core/SoundController.h"

#include "engine/core/GameObject.h"
#include "game/core/DataManager.h"

namespace game {

void SoundController::Awake() {
    if (!musicSource) {
        musicSource = gameObject().AddComponent<engine::AudioSource>();
        musicSource->label = "music";
        musicSource->loop = true;
    }
    if (!soundSource) {
        soundSource = gameObject().AddComponent<engine::AudioSource>();
        soundSource->label = "sound";
    }
}

void SoundController::Start() {
    UpdateSound();
}

void SoundController::UpdateSound() {
    const bool mute = !DataManager::IsSoundOn();
    for (engine::AudioSource* source : {musicSource, soundSource}) {
        if (!source) continue;
        source->mute = mute;
        source->ApplySettings();
    }
}

void SoundController::PlayMusic(const engine::AudioClipRef& clip) {
    if (!clip || !musicSource) return;
    // Play takes no clip, so the new one must be in place first.
    musicSource->clip = clip;
    musicSource->Play();
}

void SoundController::PlaySound(const engine::AudioClipRef& clip) {
    if (!clip || !soundSource) return;
    soundSource->PlayOneShot(clip);
}

}  // namespace game
