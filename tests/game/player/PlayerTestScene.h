#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/player/InputController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/PlayerTemplate.h"
#include "tests/game/support/GameTestScene.h"

namespace player_test {

// A small headless level: a fresh settings file, flat ground whose top is y = 0 from x = -20 to
// x = 20, the sound controller with the player's clips on the silent device, and the player
// standing at the origin.
class PlayerScene : public game_test::GameTestScene {
protected:
    PlayerScene() : GameTestScene("mq-player") {
        game::GameData::playerState = game::PlayerState::NORMAL;
        LoadClips();
    }

    void LoadClips() {
        using game::SoundController;
        LoadSound(&SoundController::soundJump, "sounds/jump.wav");
        LoadSound(&SoundController::soundFire, "sounds/fire.wav");
        LoadSound(&SoundController::soundItem, "sounds/item.wav");
        LoadSound(&SoundController::soundDie, "sounds/die.wav");
        LoadSound(&SoundController::soundTakeDamage, "sounds/take_damage.wav");
        LoadSound(&SoundController::soundLife, "sounds/life.wav");
        LoadSound(&SoundController::musicShield, "music/shield.wav");
    }

    // Ground, then the player with its box resting 0.01 above it at x.
    game::CharacterController* SpawnPlayer(float x = 0) {
        Solid({0, -0.5f}, {40, 1});
        player = InstantiatePlayer(x);
        body = player->baseObjectController;
        input = player->inputController;
        return player;
    }

    static void SetKey(engine::Key key, bool down) { engine::Input::SimulateKey(key, down); }
    float Bottom() const { return player->transform().position().y - body->boxSize.y * 0.5f; }

    game::CharacterController* player = nullptr;
    game::BaseObjectController* body = nullptr;
    game::InputController* input = nullptr;
};

}  // namespace player_test
