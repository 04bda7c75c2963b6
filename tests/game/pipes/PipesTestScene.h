#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/GameLayers.h"
#include "platform/clock/FakeTrustedClock.h"

namespace pipes_test {

// The game's own scenes, headless, over a fresh settings file, with the fixture maps added to the
// catalogue (level9_1, level9_2, level9_3, level9bonus, levelsecret; see fixtures/).
class GameScenes : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    GameScenes() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-pipes-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        engine::Log::SetEchoToStderr(false);
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        engine::Settings::Bind(engine::SettingsStore::Open(folder_ / "settings.db"));
        engine::Time::Reset();
        engine::Input::Reset();
        engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
        game::GameLayers::Define();
        platform::TrustedClock::Install(std::make_unique<platform::FakeTrustedClock>());
        game::GameData::LoadData();
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        game::MapAssetManager::Shared().ScanFolder(MQ_TEST_FIXTURES);
        game::RegisterGameScenes(world);
    }
    ~GameScenes() override {
        engine::Input::Reset();
        engine::Time::Reset();
        game::SimplePool::ClearPool();
        platform::TrustedClock::Install(nullptr);
        engine::Settings::Bind(nullptr);
        engine::Log::SetEchoToStderr(true);
        game::Context::isOutPipe = false;
        game::Context::pipeString.clear();
        game::GameData::world = "1_1";
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Opens the level scene on `id` and lets play begin, as the start panel's button does.
    void Play(const std::string& id) {
        game::GameData::world = id;
        world.scenes().LoadSceneImmediate("MainGame");
        Frames(1);
        StartGame();
    }
    void StartGame() {
        game::GamePlayController::Instance()->StartGame();
        Frames(1);
    }
    void Frames(int count, float dt = kDt) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            for (auto [key, down] : keys_)
                engine::Input::SimulateKey(key, down);
            keys_.clear();
            world.Frame(dt);
        }
    }
    void Seconds(float seconds, float dt = kDt) {
        Frames(static_cast<int>(seconds / dt + 0.5f), dt);
    }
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

    engine::World world;
    engine::LogCapture log;

private:
    std::filesystem::path folder_;
    std::vector<std::pair<engine::Key, bool>> keys_;
};

}  // namespace pipes_test
