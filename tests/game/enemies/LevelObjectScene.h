#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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

namespace level_test {

// A small headless level for enemies, blocks and pickups: a fresh settings file, the silent
// sound device with the effects these objects play, flat ground whose top is y = 0 from x = -20
// to 20, the gameplay controller with the item spawner, and (on request) the real player and an
// activation area like the one that travels with the view.
class LevelObjectScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr float kCell = 0.56f;

    LevelObjectScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "mq-level-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        engine::Log::SetEchoToStderr(false);
        engine::Settings::Bind(engine::SettingsStore::Open(folder_ / "settings.db"));
        engine::Time::Reset();
        engine::Input::Reset();
        engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
        game::GameLayers::Define();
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
    ~LevelObjectScene() override {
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
        sound->soundEnemyDie = clip("sounds/enemy_die.wav");
        sound->soundBreak = clip("sounds/break.wav");
        sound->soundCoin = clip("sounds/coin.wav");
        sound->soundItem = clip("sounds/item.wav");
        sound->soundFireball = clip("sounds/fireball.wav");
        sound->soundTakeDamage = clip("sounds/take_damage.wav");
        sound->soundDie = clip("sounds/die.wav");
    }

    engine::GameObject* Solid(engine::Vec2 centre, engine::Vec2 size,
                              int layer = game::GameLayers::Ground) {
        engine::GameObject* go = world.CreateGameObject("Solid");
        go->layer = layer;
        go->transform().SetPosition({centre.x, centre.y, 0});
        go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
        return go;
    }

    // The player standing on the ground at x, woken as play starts.
    game::CharacterController* SpawnPlayer(float x,
                                           game::PlayerState state = game::PlayerState::NORMAL) {
        game::GameData::playerState = state;
        engine::GameObject* go = world.Instantiate(game::PlayerTemplate::Get());
        player = go->GetComponent<game::CharacterController>();
        body = player->baseObjectController;
        go->transform().SetPosition({x, body->boxSize.y * 0.5f + 0.01f, -5});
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

    void Frame(float dt = kDt) {
        engine::Input::BeginFrame();
        world.Frame(dt);
    }
    void Run(float seconds, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i)
            Frame(dt);
    }
    // Frames until `done` holds, at most `seconds`; true when it did.
    template <class Done>
    bool RunUntil(Done&& done, float seconds, float dt = kDt) {
        for (int i = 0, n = static_cast<int>(seconds / dt + 0.5f); i < n; ++i) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }

    // One-shots of the clip called `clip` the silent device has heard so far.
    int Played(const std::string& clip) {
        int n = 0;
        for (const auto& e : world.System<engine::AudioSystem>().recording()->events())
            if (e.clip == clip && e.type == engine::AudioEvent::Type::OneShot) ++n;
        return n;
    }

    engine::World world;
    game::GamePlayController* gameplay = nullptr;
    game::CharacterController* player = nullptr;
    game::BaseObjectController* body = nullptr;

private:
    std::filesystem::path folder_;
};

}  // namespace level_test
