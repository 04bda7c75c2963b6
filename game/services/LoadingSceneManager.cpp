#include "game/services/LoadingSceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace game {

namespace {
constexpr const char* kFallbackScene = "MainMenu";
}

void LoadingSceneManager::LoadScene(const std::string& sceneName) {
    sceneToLoad = sceneName;
    engine::SceneManager& scenes = engine::World::Current().scenes();
    // A set-up without the loading screen (a sandbox, a test) still changes scene.
    if (!scenes.Has(loadingScene) && !sceneName.empty()) {
        scenes.LoadScene(sceneName);
        return;
    }
    scenes.LoadScene(loadingScene);
}

void LoadingSceneManager::Start() {
    engine::SceneManager& scenes = world().scenes();
    // A target that names no scene would leave the bar waiting for ever: go to the menu, as
    // for an empty one (unless the menu itself is what is missing).
    if (!sceneToLoad.empty() && !scenes.Has(sceneToLoad) && sceneToLoad != kFallbackScene) {
        engine::Log::Error("Loading: no scene named '" + sceneToLoad + "'; going to the menu");
        sceneToLoad.clear();
    }
    if (sceneToLoad.empty()) {
        LoadScene(kFallbackScene);
        return;
    }
    BeginLoading(sceneToLoad);
}

}  // namespace game
