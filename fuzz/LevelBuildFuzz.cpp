// libFuzzer: the whole level build from map text, as the game scene runs it headless: the
// map is read, its tiles, colliders, pipes, objects and enemies are made through the pool, the
// player is placed, and a few frames of play run (see scripts/fuzz).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/StandardModules.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/GameLayers.h"

namespace {

engine::Application& Game() {
    static std::unique_ptr<engine::Application> app = [] {
        engine::Log::SetEchoToStderr(false);
        engine::AppConfig config;
        config.headless = true;
        config.userDataFolder = std::filesystem::temp_directory_path() / "mq-fuzz-level";
        auto made = std::make_unique<engine::Application>(config);
        engine::AddStandardModules(*made);
        made->Initialise();
        game::GameLayers::Define();
        game::RegisterGameScenes(made->world());
        game::Context::Init();
        return made;
    }();
    return *app;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    engine::Application& app = Game();
    game::MapAssetManager::Shared().AddMap(
        "level9_9", std::string(reinterpret_cast<const char*>(bytes), size));
    game::Context::isOutPipe = false;
    game::GameData::world = "9_9";
    app.world().scenes().LoadSceneImmediate("MainGame");
    app.RunFrames(2);  // the map is built on the loader's first frame
    if (game::GamePlayController* play = game::GamePlayController::Instance()) {
        play->StartGame();
        app.RunFrames(10);
    }
    return 0;
}
