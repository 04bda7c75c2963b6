/*
 * Gives level tests a game scene they can open by level id and step frame by frame without a
 * window. The constructor resets the shared static state, fills the catalogue and registers the
 * scenes; Open then loads the game scene, which runs Build, and steps one frame so the loader
 * builds the map. Maps added by a test must be in the catalogue before Open. The scene pointers
 * are null or stale until Open has run, and each Open replaces them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/level/LevelSceneParts.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/player/CharacterController.h"
#include "game/templates/GameLayers.h"
#include "game/templates/PipeTemplate.h"

namespace level_test {

// The level's half of the game scene, headless: the camera, borders, backgrounds and map loader
// as the game builds them, a catalogue of the fixture maps and the real tilesets, a bare player
// (an inactive object with a 0.5 × 1 body box) and empty "Loading" and "MainMenu" scenes to
// leave for.
class LevelScene : public ::testing::Test {
protected:
    // Shared by the boxes built below and the tests' expected positions; for example, the player
    // is placed half a box, 0.25 and 0.5, from its start point.
    static constexpr float kPlayerW = 0.5f, kPlayerH = 1.0f;
    static constexpr float kEnemyH = 0.8f;

    LevelScene() {
        engine::Time::Reset();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Log::SetEchoToStderr(false);
        // An in-memory store keeps the tests from reading or changing saved settings on disk.
        engine::Settings::Bind(engine::SettingsStore::OpenInMemory());
        // The layers must be defined before Build and the templates assign them to objects.
        game::GameLayers::Define();
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        catalogue.ScanFolder(MQ_TEST_FIXTURES);
        catalogue.LoadTilesets(std::string(MQ_SOURCE_DIR) + "/assets/tilesets/overworld.json",
                               std::string(MQ_SOURCE_DIR) + "/assets/tilesets/underground.json");
        // The catalogue takes only pointers; both templates are members of this fixture, which
        // owns them.
        catalogue.mushroom = &enemy;
        catalogue.templateBoxCoin = &box;
        // Only registers the builder: Build runs when the scene is loaded, so a test can still
        // change the catalogue or screen size first.
        world.scenes().Register("MainGame", [this](engine::World& w) { Build(w); });
        world.scenes().Register("MainMenu", [](engine::World& w) { w.CreateGameObject("Menu"); });
        world.scenes().Register("Loading", [](engine::World& w) { w.CreateGameObject("Bar"); });
    }
    // Undoes the changes to static state, which would otherwise reach the next test: a built level
    // leaves time paused, and Open leaves its own level id behind.
    ~LevelScene() override {
        engine::Settings::Bind(nullptr);
        engine::Log::SetEchoToStderr(true);
        game::GameData::world = "1_1";
        engine::Time::Reset();
    }

    // Opens the game scene on level `id` and runs its first frame, which builds the map.
    void Open(const std::string& id) {
        // Set before the load because the loader takes its map from this id: "wide" opens the map
        // "levelwide".
        game::GameData::world = id;
        world.scenes().LoadSceneImmediate("MainGame");
        world.Frame(1.0f / 60);
    }
    void Frames(int count, float dt = 1.0f / 60) {
        for (int i = 0; i < count; ++i)
            world.Frame(dt);
    }
    const std::string& ActiveScene() { return world.scenes().activeScene().name(); }
    // Copies the child list in order, so tests can index it and compare its size.
    std::vector<engine::GameObject*> Children(engine::Transform* parent) const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* child : parent->children())
            out.push_back(&child->gameObject());
        return out;
    }
    // Each comparison adds 1 for an error line and 0 for any other level.
    int ErrorLines() const {
        int n = 0;
        for (const auto& line : log.Lines())
            n += line.level == engine::LogLevel::Error;
        return n;
    }
    game::MapLoader* loader() const { return parts.mapLoader; }

    engine::World world;
    engine::LogCapture log;
    game::MapAssetManager catalogue;
    game::LevelSceneParts parts;
    engine::GameObject* playerObject = nullptr;
    game::CharacterController* player = nullptr;
    // The loader rests this box on the bottom edge of its cell, so the enemy's centre ends up 0.4
    // - 0.28 = 0.12 above the cell's centre.
    engine::Template enemy{"Test/Enemy", [](engine::GameObject& root) {
                               root.layer = game::GameLayers::Monster;
                               root.AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, kEnemyH});
                           }};
    // As large as one map cell, 0.56 a side.
    engine::Template box{"Test/BoxCoin", [](engine::GameObject& root) {
                             root.layer = game::GameLayers::Block;
                             root.AddComponent<engine::BoxCollider2D>()->SetSize({0.56f, 0.56f});
                         }};

private:
    void Build(engine::World& w) {
        // Comes first because the loader and the camera follow, both used below, are taken from
        // parts.
        parts = game::BuildLevelObjects(w, &catalogue);
        playerObject = w.CreateGameObject("Player");
        playerObject->SetActive(false);  // as the scene leaves it until play starts
        playerObject->layer = game::GameLayers::Player;
        player = playerObject->AddComponent<game::CharacterController>();
        auto* body = playerObject->AddComponent<engine::BoxCollider2D>();
        body->SetSize({kPlayerW, kPlayerH});
        player->bodyCollider = body;
        // The player and its body box must be in place before the first frame, when the loader
        // builds the map and uses the box size to place the player.
        parts.mapLoader->player = player;
        parts.mapLoader->pipeTemplate = &game::PipeTemplate();
        parts.cameraFollow->AddTarget(playerObject);
    }
};

}  // namespace level_test
