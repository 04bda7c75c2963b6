#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/GameLayers.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/GameTestScene.h"

namespace pipes_test {

// The game's own scenes, headless, over a fresh settings file, with the fixture maps added to the
// catalogue (level9_1, level9_2, level9_3, level9bonus, levelsecret; see fixtures/).
class GameScenes : public game_test::GameTestScene {
protected:
    GameScenes() : GameTestScene("mq-pipes", {.fakeClock = true}) {
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        game::GameData::LoadData();
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        game::MapAssetManager::Shared().ScanFolder(MQ_TEST_FIXTURES);
        game::RegisterGameScenes(world);
    }
    ~GameScenes() override {
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        game::GameData::world = "1_1";
    }

    // Opens the level scene on `id` and lets play begin, as the start panel's button does.
    void Play(const std::string& id) {
        game::GameData::world = id;
        world.scenes().LoadSceneImmediate("MainGame");
        Frames(1);
        StartGame();
    }
    void StartGame() {
        game::GamePlayController* play = game::GamePlayController::Instance();
        if (play->guiManager && play->guiManager->panelStartWorld)
            play->guiManager->panelStartWorld->gameObject().SetActive(false);
        play->StartGame();
        Frames(1);
    }
    // `count` frames, the first starting with the presses and releases Hold asked for.
    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i)
            Frame([this] { PressHeldKeys(); }, dt);
    }
    void Seconds(float seconds, float dt = kDt) { Frames(FramesIn(seconds, dt), dt); }
    // Frames until `done` holds or `seconds` pass; true when it held.
    template <class Done>
    bool Until(Done done, float seconds, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(seconds / dt); i < n && !done(); ++i)
            Frames(1, dt);
        return done();
    }
    // Until the game scene has been loaded again (through the "Loading" scene) and its map built.
    bool UntilGameSceneReloaded(float seconds = 10) {
        bool left = false;
        return Until(
            [&] {
                const std::string& scene = world.scenes().activeScene().name();
                left = left || scene != "MainGame";
                return left && scene == "MainGame" && game::MapLoader::Instance() &&
                       game::MapLoader::Instance()->width > 0;
            },
            seconds);
    }
    // Pressed or released at the start of the next frame, as a device would.
    void Hold(engine::Key key, bool down) { keys_.emplace_back(key, down); }

    static game::CharacterController* Player() {
        auto* play = game::GamePlayController::Instance();
        return play ? play->characterController : nullptr;
    }
    static game::BaseObjectController* Body() { return Player()->baseObjectController; }
    static game::MapLoader* Loader() { return game::MapLoader::Instance(); }
    static engine::Vec3 Origin() { return Loader()->transform().position(); }
    std::string SavedWorld() const { return engine::Settings::GetString("World", ""); }

    engine::LogCapture log;

private:
    void PressHeldKeys() {
        for (auto [key, down] : keys_)
            engine::Input::SimulateKey(key, down);
        keys_.clear();
    }

    std::vector<std::pair<engine::Key, bool>> keys_;
};

}  // namespace pipes_test
