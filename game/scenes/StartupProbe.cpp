/*
 * Measures one start-up from a persistent object: each Update first samples the loading scene,
 * then looks for the main menu, and on the second frame that has one it writes the result, asks
 * the app to quit and switches itself off.
 */
#include "game/scenes/StartupProbe.h"

#include <cstdlib>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/menus/MainMenuController.h"
#include "game/services/FirstLoadScene.h"

namespace game {

void StartupProbe::AddIfAsked() {
    const char* file = std::getenv(kEnvironment);
    // An empty variable counts as not set.
    if (!file || !*file) return;
    engine::World& world = engine::World::Current();
    engine::GameObject* object = world.CreateGameObject("StartupProbe");
    world.DontDestroyOnLoad(object);
    object->AddComponent<StartupProbe>()->file = file;
}

void StartupProbe::WatchThePause() {
    auto* first = world().FindObjectOfType<FirstLoadScene>();
    if (!first) return;
    // Each time is taken once, on the first frame that shows the condition. A bar full at 2.0 s
    // and done at 2.5 s gives a pause of 500000000.
    if (!pauseStart_ && first->progress >= 1) pauseStart_ = Clock::now();
    if (pauseStart_ && !pauseEnd_ && first->isLoadDone) pauseEnd_ = Clock::now();
}

void StartupProbe::Update() {
    WatchThePause();
    if (!world().FindObjectOfType<MainMenuController>()) return;
    // The menu's first frame was drawn at the end of the frame before this one.
    if (++menuFrames_ < 2) return;
    const auto now = Clock::now();
    // Without a seen start the pause is 0; with a start but no seen end it runs up to now.
    const auto pause = pauseStart_ ? pauseEnd_.value_or(now) - *pauseStart_ : Clock::duration{};
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // app is told to quit.
    std::ofstream(file)
        << std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count()
        << " " << std::chrono::duration_cast<std::chrono::nanoseconds>(pause).count() << "\n";
    if (auto* app = engine::Application::Instance()) app->Quit();
    gameObject().SetActive(false);
}

}  // namespace game
