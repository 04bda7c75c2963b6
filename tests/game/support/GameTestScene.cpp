/*
 * Sets up and tears down the global engine state around a headless scene and gives tests helpers
 * to step frames, place objects and count sounds. Time, input, the audio backend, the pools and
 * the clock are shared by the whole process, so the constructor resets or replaces them and the
 * destructor clears what could leak into the next test.
 */
#include "tests/game/support/GameTestScene.h"

#include <memory>

#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/SimplePool.h"
#include "game/physics/BaseObjectController.h"
#include "game/player/CharacterController.h"
#include "game/templates/PlayerTemplate.h"
#include "platform/clock/FakeTrustedClock.h"

namespace game_test {

GameTestScene::GameTestScene(const std::string& folderPrefix, SceneOptions options)
    : settings_(folderPrefix), options_(options) {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
    game::GameLayers::Define();
    if (options_.fakeClock)
        platform::TrustedClock::Install(std::make_unique<platform::FakeTrustedClock>());
}

GameTestScene::~GameTestScene() {
    engine::Input::Reset();
    if (options_.resetTimeAtEnd) engine::Time::Reset();
    // The destructor body runs before the members are destroyed, so the pools let go of their
    // objects while the world still exists.
    game::SimplePool::ClearPool();
    if (options_.fakeClock) platform::TrustedClock::Install(nullptr);
}

void GameTestScene::Frame(float dt) {
    // Goes through the template overload with an empty script, so the input frame still begins
    // before the world runs.
    Frame([] {}, dt);
}

void GameTestScene::Run(float seconds, float dt) {
    for (int i = 0, n = FramesIn(seconds, dt); i < n; ++i)
        Frame(dt);
}

engine::GameObject* GameTestScene::Solid(engine::Vec2 centre, engine::Vec2 size, int layer) {
    engine::GameObject* go = world.CreateGameObject("Solid");
    go->layer = layer;
    go->transform().SetPosition({centre.x, centre.y, 0});
    go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    return go;
}

game::CharacterController* GameTestScene::InstantiatePlayer(float x) {
    engine::GameObject* go = world.Instantiate(game::PlayerTemplate::Get());
    auto* player = go->GetComponent<game::CharacterController>();
    // The position is that of the box's middle, so half its height is added: a box 1.6 high is
    // placed at y = 0.81.
    float half = player->baseObjectController->boxSize.y * 0.5f;
    go->transform().SetPosition({x, half + 0.01f, -5});
    return player;
}

void GameTestScene::LoadSound(engine::AudioClipRef game::SoundController::*slot, const char* path) {
    // The slot is a pointer to member, so one helper can fill whichever clip field the test names.
    game::SoundController::Instance()->*slot =
        engine::AudioClip::Load(engine::Platform::Asset(path));
}

int GameTestScene::Played(const std::string& clip) {
    int n = 0;
    // Without a recording device the pointer is null and the count stays 0.
    if (auto* recording = world.System<engine::AudioSystem>().recording())
        for (const auto& e : recording->events())
            n += e.clip == clip && e.type == engine::AudioEvent::Type::OneShot;
    return n;
}

}  // namespace game_test
