/*
 * Assembles the sound object: a looping music source, a second source for effects, and the
 * controller that is handed both along with its clips. Clip names are turned into asset paths by
 * two small helpers, one per folder.
 */
#include "game/templates/SoundControllerTemplate.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/core/SoundController.h"

namespace game {

using engine::AudioClip;

namespace {
// Takes the bare name: "coin" loads "sounds/coin.wav".
engine::AudioClipRef Sound(const char* name) {
    return AudioClip::Load(std::string("sounds/") + name + ".wav");
}
engine::AudioClipRef Music(const char* name) {
    return AudioClip::Load(std::string("music/") + name + ".wav");
}
}  // namespace

// Made on the first call and kept for the rest of the run, so each caller gets the same template.
const engine::Template& SoundControllerTemplate() {
    static const engine::Template t("SoundController", [](engine::GameObject& root) {
        auto* music = root.AddComponent<engine::AudioSource>();
        music->loop = true;
        music->volume = 0.7f;
        // Both sources are of one type on one object, so the controller gets them by pointer; a
        // lookup by type could not tell music from effects.
        auto* effects = root.AddComponent<engine::AudioSource>();
        auto* sound = root.AddComponent<SoundController>();
        sound->musicSource = music;
        sound->soundSource = effects;
        sound->musicMenu = Music("menu");
        sound->musicShield = Music("shield");
        sound->soundClick = Sound("click");
        sound->soundCoin = Sound("coin");
        sound->soundJump = Sound("jump");
        sound->soundFire = Sound("fire");
        sound->soundItem = Sound("item");
        sound->soundPipe = Sound("pipe");
        sound->soundDie = Sound("die");
        sound->soundTakeDamage = Sound("take_damage");
        sound->soundLife = Sound("life");
        sound->soundSpring = Sound("spring");
        sound->soundType = Sound("type");
        sound->soundPole = Sound("pole");
        sound->soundFinishWorld = Sound("finish_world");
        sound->soundEnemyDie = Sound("enemy_die");
        sound->soundCannon = Sound("cannon");
        sound->soundBreak = Sound("break");
        sound->soundFireball = Sound("fireball");
        sound->soundBossBullet = Sound("boss_bullet");
    });
    return t;
}

}  // namespace game
