#pragma once

#include <string>

#include "game/services/SceneLoadProgress.h"

namespace game {

// The "Loading" scene's bar. Every scene change after start-up goes through LoadScene, which
// opens the "Loading" scene; that scene then loads the requested one behind its bar.
class LoadingSceneManager : public SceneLoadProgress {
public:
    static inline std::string sceneToLoad;  // kept after the load
    static inline std::string loadingScene = "Loading";

    LoadingSceneManager() { speedLoad = 2; }

    // Remembers `sceneName` and replaces the current scene with the "Loading" scene at the end
    // of this frame (or, where no "Loading" scene is registered, with the target itself).
    static void LoadScene(const std::string& sceneName);

protected:
    void Start() override;
};

}  // namespace game
