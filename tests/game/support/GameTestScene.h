#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/core/SoundController.h"
#include "game/templates/GameLayers.h"
#include "tests/game/support/TemporarySettings.h"

namespace game {
class CharacterController;
}  // namespace game

namespace game_test {

// What a scene asks for beyond the set-up every scene shares.
struct SceneOptions {
    // A scripted trusted clock, installed after the layers and removed before the settings go.
    bool fakeClock = false;
    // Whether time is reset again as the scene ends.
    bool resetTimeAtEnd = true;
};

// The base of the game's headless test scenes. On the way in: a fresh settings file in a folder
// named after `folderPrefix`, time and input reset, the silent sound device (it records what
// plays), the game's layers. On the way out, after the folder's own scene has torn down: input
// and time reset, the pools forgotten, the clock removed, then the settings file unbound and
// deleted while the world still stands; the world goes last.
class GameTestScene : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    explicit GameTestScene(const std::string& folderPrefix, SceneOptions options = {});
    ~GameTestScene() override;

    // One frame, `script` first: the application feeds input events before the world runs.
    template <class Script>
    void Frame(Script&& script, float dt = kDt) {
        engine::Input::BeginFrame();
        script();
        world.Frame(dt);
    }
    void Frame(float dt = kDt);
    // `seconds` of frames, rounded to the nearest whole frame.
    void Run(float seconds, float dt = kDt);
    // Frames until `done` holds, at most `seconds`; true when it did.
    template <class Done>
    bool RunUntil(Done&& done, float seconds, float dt = kDt) {
        for (int i = 0, n = FramesIn(seconds, dt); i < n; ++i) {
            if (done()) return true;
            Frame(dt);
        }
        return done();
    }
    static int FramesIn(float seconds, float dt) { return static_cast<int>(seconds / dt + 0.5f); }

    // Closes and reopens the settings store, as the next run of the game would.
    void Reopen() { settings_.Reopen(); }
    // The temporary folder that holds the settings file, "settings.db".
    const std::filesystem::path& folder() const { return settings_.folder(); }

    // A still box on `layer` centred on `centre`.
    engine::GameObject* Solid(engine::Vec2 centre, engine::Vec2 size,
                              int layer = game::GameLayers::Ground);
    // The game's player at x with its box's bottom 0.01 above y = 0.
    game::CharacterController* InstantiatePlayer(float x = 0);
    // Loads the clip at the asset `path` into the sound controller's `slot`.
    static void LoadSound(engine::AudioClipRef game::SoundController::*slot, const char* path);
    // One-shots of the clip called `clip` the silent device has heard so far.
    int Played(const std::string& clip);

    engine::World world;

private:
    TemporarySettings settings_;  // after the world: unbound before the world is torn down
    SceneOptions options_;
};

}  // namespace game_test
