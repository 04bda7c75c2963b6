#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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

namespace player_test {

// A small headless level: a fresh settings file, flat ground whose top is y = 0 from x = -20 to
// x = 20, the sound controller with the player's clips on the silent device, and the player
// standing at the origin.
class PlayerScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    PlayerScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-player-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        engine::Log::SetEchoToStderr(false);
        engine::Settings::Bind(engine::SettingsStore::Open(folder_ / "settings.db"));
        engine::Time::Reset();
        engine::Input::Reset();
        engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
        game::GameLayers::Define();
        game::GameData::playerState = game::PlayerState::NORMAL;
        LoadClips();
    }
    ~PlayerScene() override {
        engine::Input::Reset();
        engine::Time::Reset();
        game::SimplePool::ClearPool();
        engine::Settings::Bind(nullptr);
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void LoadClips() {
        game::SoundController* sound = game::SoundController::Instance();
        auto clip = [](const char* path) {
            return engine::AudioClip::Load(engine::Platform::Asset(path));
        };
        sound->soundJump = clip("sounds/jump.wav");
        sound->soundFire = clip("sounds/fire.wav");
        sound->soundItem = clip("sounds/item.wav");
        sound->soundDie = clip("sounds/die.wav");
        sound->soundTakeDamage = clip("sounds/take_damage.wav");
        sound->soundLife = clip("sounds/life.wav");
        sound->musicShield = clip("music/shield.wav");
    }

    engine::BoxCollider2D* Solid(engine::Vec2 centre, engine::Vec2 size,
                                 int layer = game::GameLayers::Ground) {
        engine::GameObject* go = world.CreateGameObject("Solid");
        go->layer = layer;
        go->transform().SetPosition({centre.x, centre.y, 0});
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->SetSize(size);
        return box;
    }

    // Ground, then the player with its box resting 0.01 above it at x.
    game::CharacterController* SpawnPlayer(float x = 0) {
        Solid({0, -0.5f}, {40, 1});
        engine::GameObject* go = world.Instantiate(game::PlayerTemplate::Get());
        player = go->GetComponent<game::CharacterController>();
        body = player->baseObjectController;
        input = player->inputController;
        float half = body->boxSize.y * 0.5f;
        go->transform().SetPosition({x, half + 0.01f, -5});
        return player;
    }

    // One frame: scripted input first, as the application feeds events before the world runs.
    template <class Script>
    void Frame(Script&& script, float dt = kDt) {
        engine::Input::BeginFrame();
        script();
        world.Frame(dt);
    }
    void Frame(float dt = kDt) {
        Frame([] {}, dt);
    }
    void Run(float seconds, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i)
            Frame(dt);
    }
    static void SetKey(engine::Key key, bool down) { engine::Input::SimulateKey(key, down); }

    // One-shots of `clip` the silent device has heard so far.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& e : world.System<engine::AudioSystem>().recording()->events())
            if (e.clip == clip && e.type == engine::AudioEvent::Type::OneShot) ++n;
        return n;
    }
    float Bottom() const { return player->transform().position().y - body->boxSize.y * 0.5f; }

    engine::World world;
    game::CharacterController* player = nullptr;
    game::BaseObjectController* body = nullptr;
    game::InputController* input = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace player_test
