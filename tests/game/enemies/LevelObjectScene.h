#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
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
#include "game/gameplay/GamePlayController.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/ItemTemplates.h"
#include "game/templates/PlayerTemplate.h"
#include "tests/game/support/GameTestScene.h"

namespace level_test {

// A small headless level for enemies, blocks and pickups: a fresh settings file, the silent
// sound device with the effects these objects play, flat ground whose top is y = 0 from x = -20
// to 20, the gameplay controller with the item spawner, and (on request) the real player and an
// activation area like the one that travels with the view.
class LevelObjectScene : public game_test::GameTestScene {
protected:
    static constexpr float kCell = 0.56f;

    LevelObjectScene() : GameTestScene("mq-level") {
        game::GameData::playerState = game::PlayerState::NORMAL;
        game::GameData::coin = 0;
        game::GameData::life = 3;
        LoadClips();
        Solid({0, -0.5f}, {40, 1});
        engine::GameObject* rules = world.CreateGameObject("GamePlayController");
        gameplay = rules->AddComponent<game::GamePlayController>();
        game::LevelItemParts items = game::BuildLevelItemParts(world);
        gameplay->itemSpawnController = items.itemSpawnController;
        gameplay->coinModel = items.coinModel;
    }

    void LoadClips() {
        using game::SoundController;
        LoadSound(&SoundController::soundEnemyDie, "sounds/enemy_die.wav");
        LoadSound(&SoundController::soundBreak, "sounds/break.wav");
        LoadSound(&SoundController::soundCoin, "sounds/coin.wav");
        LoadSound(&SoundController::soundItem, "sounds/item.wav");
        LoadSound(&SoundController::soundFireball, "sounds/fireball.wav");
        LoadSound(&SoundController::soundTakeDamage, "sounds/take_damage.wav");
        LoadSound(&SoundController::soundDie, "sounds/die.wav");
    }

    // The player standing on the ground at x, woken as play starts.
    game::CharacterController* SpawnPlayer(float x,
                                           game::PlayerState state = game::PlayerState::NORMAL) {
        game::GameData::playerState = state;
        player = InstantiatePlayer(x);
        body = player->baseObjectController;
        gameplay->characterController = player;
        return player;
    }
    // Puts the player's box bottom at `bottom` over x, moving at `vy`.
    void PlacePlayer(float x, float bottom, float vy) {
        player->transform().SetPosition({x, bottom + body->boxSize.y * 0.5f, -5});
        body->vectorSpeed = {0, vy, 0};
    }

    // An enemy (or any level object) placed as the map loader places it: its box's bottom on the
    // bottom of a cell whose bottom is at `floor`.
    engine::GameObject* Place(const engine::Template& t, float x, float floor = 0, float z = 1) {
        engine::GameObject* go = game::SimplePool::Spawn(&t);
        auto* box = go->GetComponent<engine::BoxCollider2D>();
        float h = box ? box->bounds().Size().y : 0;
        go->transform().SetPosition({x, floor + h * 0.5f, z});
        return go;
    }

    // A trigger on "ActiveMonster" covering `centre` ± `half`, like the view's activation area.
    engine::GameObject* ActivationArea(engine::Vec2 centre, engine::Vec2 half) {
        engine::GameObject* area = world.CreateGameObject("MapActiveMonster");
        area->layer = game::GameLayers::ActiveMonster;
        area->transform().SetPosition({centre.x, centre.y, 0});
        auto* box = area->AddComponent<engine::BoxCollider2D>();
        box->SetSize({half.x * 2, half.y * 2});
        box->isTrigger = true;
        return area;
    }

    game::GamePlayController* gameplay = nullptr;
    game::CharacterController* player = nullptr;
    game::BaseObjectController* body = nullptr;
};

}  // namespace level_test
