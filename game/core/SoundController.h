#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Singleton.h"

namespace game {

// Music and sound effects for the whole run: one instance kept across scene loads. Music plays
// on musicSource (one clip at a time), effects on soundSource as overlapping one-shots. Whether
// either is heard follows the "Sound" setting through UpdateSound.
class SoundController : public engine::PersistentSingleton<SoundController> {
public:
    // Set by the template; a controller without them makes its own on wake (music looping).
    engine::AudioSource* musicSource = nullptr;
    engine::AudioSource* soundSource = nullptr;

    // Clips set by the template; an empty one plays nothing. Level music is not here: each
    // tileset brings its own and the map loader passes it to PlayMusic.
    engine::AudioClipRef musicMenu;
    engine::AudioClipRef soundClick;
    engine::AudioClipRef soundCoin;
    engine::AudioClipRef soundJump;
    engine::AudioClipRef soundFire;
    engine::AudioClipRef musicShield;
    engine::AudioClipRef soundItem;
    engine::AudioClipRef soundPipe;
    engine::AudioClipRef soundDie;
    engine::AudioClipRef soundTakeDamage;
    engine::AudioClipRef soundLife;
    engine::AudioClipRef soundSpring;
    engine::AudioClipRef soundType;
    engine::AudioClipRef soundPole;
    engine::AudioClipRef soundFinishWorld;
    engine::AudioClipRef soundEnemyDie;
    engine::AudioClipRef soundCannon;
    engine::AudioClipRef soundBreak;
    engine::AudioClipRef soundFireball;
    engine::AudioClipRef soundBossBullet;

    // Mutes both sources when sound is switched off and unmutes them when it is on, at once
    // (also for music already playing). Sound switches call it after changing the setting.
    void UpdateSound();
    // Makes `clip` the music and starts it from the beginning, also when it was already playing.
    void PlayMusic(const engine::AudioClipRef& clip);
    // Plays `clip` once on top of the effects still sounding.
    void PlaySound(const engine::AudioClipRef& clip);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace game
