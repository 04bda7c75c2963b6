#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/GameUiParts.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/services/LoadingSceneManager.h"
#include "game/templates/GameLayers.h"
#include "game/templates/PlayerTemplate.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/GameTestScene.h"

namespace gameplay_test {

// A headless game scene without a map: a fresh settings file loaded as at start-up, ground under
// the player at the origin, the gameplay controller with the in-game interface, and a map loader
// that never builds (it stays inactive) holding the camera limits. The scene names the game
// loads are registered and record which one was asked for last.
class GameScene : public game_test::GameTestScene {
protected:
    GameScene() : GameTestScene("mq-gameplay", {.fakeClock = true}) {
        game::GameData::LoadData();
        game::LoadingSceneManager::sceneToLoad.clear();
        game::Context::coinCollect = 0;
        for (const char* name : {"Loading", "MainGame", "MainMenu"})
            world.scenes().Register(name, [this, name](engine::World&) { loaded.push_back(name); });
        world.scenes().LoadSceneImmediate("MainGame");
        loaded.clear();
    }

    // The scene as the game builds it, frozen on the start panel after its first frame.
    void Build(bool withPlayer = true) {
        engine::GameObject* ground = world.CreateGameObject("Ground");
        ground->layer = game::GameLayers::Ground;
        ground->transform().SetPosition({0, -0.5f, 0});
        ground->AddComponent<engine::BoxCollider2D>()->SetSize({200, 1});
        engine::Time::timeScale = 0;  // the map loader stops the world when it wakes
        play = game::BuildGamePlayController(world);
        if (withPlayer) {
            player = InstantiatePlayer(0);
            play->characterController = player;
        }
        engine::GameObject* loader = world.CreateGameObject("MapLoader");
        loader->SetActive(false);
        limits = loader->AddComponent<engine::CameraNumericBoundaries>();
        limits->leftBoundary = -10;
        limits->rightBoundary = 46;
        mapLoader = loader->AddComponent<game::MapLoader>();
        mapLoader->cameraBoundaries = limits;
        play->mapLoader = mapLoader;
        ui = game::BuildGameUi(world, play, player ? player->inputController : nullptr);
        gui = ui.guiManager;
        Frame();
    }
    void StartPlay() {
        play->StartGame();
        engine::Time::timeScale = 1;  // the inactive loader cannot do it
    }

    static bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

    std::vector<std::string> loaded;  // scenes built, in order
    game::GamePlayController* play = nullptr;
    game::CharacterController* player = nullptr;
    game::MapLoader* mapLoader = nullptr;
    engine::CameraNumericBoundaries* limits = nullptr;
    game::GameUiParts ui;
    game::GUIManager* gui = nullptr;
};

}  // namespace gameplay_test
