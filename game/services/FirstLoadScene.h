#pragma once

#include <string>

#include "game/services/SceneLoadProgress.h"

namespace game {

// The start-up scene's bar: loads the main menu while the services start.
class FirstLoadScene : public SceneLoadProgress {
public:
    static inline std::string sceneToLoad = "MainMenu";

    FirstLoadScene() { speedLoad = 0.2f; }

protected:
    void Start() override { BeginLoading(sceneToLoad); }
};

}  // namespace game
