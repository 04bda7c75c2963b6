#pragma once

#include "engine/core/Singleton.h"

namespace game {

// Starts the app-open SDK and watches the application: each return to it may show an
// app-open ad. Kept for the whole run; it also delivers the SDK's events each frame.
class AppOpenAdLauncher : public engine::PersistentSingleton<AppOpenAdLauncher> {
public:
    // Once, from Context::Init: starts the SDK; its first ad is loaded once it is ready.
    void Init();
    // The return-to-the-application rule (also called by OnApplicationPause(false)).
    void OnResume();
    void OnApplicationPause(bool paused) override;

protected:
    void Update() override;
};

}  // namespace game
