/*
 * Brings up the whole game without a window, loads one level into it and steps it frame by frame
 * for benchmarks. The constructor does all the setup in a fixed order, application, layers,
 * scenes, services, map, scene and then play, and throws if the level was not built. After that
 * the caller advances the level with Frames, and may first wake enemies or movers so that the
 * measured frames carry their cost.
 */
#include "bench/support/HeadlessLevel.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/app/StandardModules.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapLoader.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/HeadlessDriver.h"
#include "game/scenes/RunServices.h"
#include "game/templates/GameLayers.h"
#include "platform/ads/ScriptedAdSdk.h"

namespace bench {

// An empty map text means that the catalogue is left as it is and the level comes from the
// packaged maps.
HeadlessLevel::HeadlessLevel(const std::string& level) : HeadlessLevel(level, std::string()) {}

HeadlessLevel::HeadlessLevel(const std::string& level, const std::string& map) {
    auto folder = std::filesystem::temp_directory_path() / ("mq-bench-" + level);
    std::filesystem::remove_all(folder);
    engine::Log::SetEchoToStderr(false);
    engine::AppConfig config;
    config.headless = true;
    config.userDataFolder = folder;
    app_ = std::make_unique<engine::Application>(config);
    engine::AddStandardModules(*app_);
    app_->Initialise();
    // The silent device's event log is for dumps and tests; its growth is not a frame's.
    if (auto* recording = app_->world().System<engine::AudioSystem>().recording())
        recording->KeepEvents(false);
    game::GameLayers::Define();
    game::RegisterGameScenes(app_->world());
    // The phone services as a headless run of the game has them: house ads that roll their
    // fill at random would otherwise answer a load in a measured frame now and then.
    std::string problem;
    platform::ads::AdSdk::Install(platform::ads::ScriptedAdSdk::FromScript("", problem));
    game::RunOptions services;
    services.headless = true;
    game::ConfigureServices(services);
    game::Context::Init();
    // The catalogue's key has the prefix "level" while GameData takes the bare name: level "1_1x5"
    // is stored as "level1_1x5". The map has to be there before the scene loads.
    if (!map.empty()) game::MapAssetManager::Shared().AddMap("level" + level, map);
    game::GameData::world = level;
    // The failure count runs on across loads, so only a rise during this load means that this
    // level failed.
    const int failedBefore = game::MapLoader::FailedLoads();
    app_->world().scenes().LoadSceneImmediate("MainGame");
    app_->RunFrames(3);  // the map is built on the loader's first frame
    game::GamePlayController* play = game::GamePlayController::Instance();
    if (!play || game::MapLoader::FailedLoads() > failedBefore)
        throw std::runtime_error("level " + level + " was not built (see the game's log)");
    play->StartGame();
}

// Defined here, where Application is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
HeadlessLevel::~HeadlessLevel() = default;

engine::World& HeadlessLevel::world() {
    return app_->world();
}

void HeadlessLevel::Frames(long count) {
    app_->RunFrames(count);
}

// All also finds enemies on inactive objects; those are passed over and stay asleep.
int HeadlessLevel::WakeEnemies() {
    auto enemies = All<game::BaseEnemyController>();
    for (auto* enemy : enemies)
        if (enemy->gameObject().activeInHierarchy()) enemy->Active();
    return static_cast<int>(enemies.size());
}

// Movers already under way are skipped, so calling this again does not start them a second time.
void HeadlessLevel::WakeMovers() {
    for (auto* loop : All<game::ObjectMoveLoop>())
        if (!loop->isMove) loop->Active();
    for (auto* path : All<game::ObjectMoveOnPath>())
        if (!path->isActive) path->Active();
}

// Counting starts inside MeasureAllocations, so building and settling the level beforehand stay
// out of the figure.
void MeasureFrames(benchmark::State& state, HeadlessLevel& level) {
    MeasureAllocations(state, "allocs_per_frame", [&level] { level.Frames(1); });
}

}  // namespace bench
