/*
 * Loads a scene in the background while a bar eases towards the load's progress. The coroutine
 * sets the target and isLoadDone; Update moves the fill and allows activation once both conditions
 * hold.
 */
#include "game/services/SceneLoadProgress.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace game {

namespace {
constexpr float kLoadedProgress = 0.9f;  // the engine's mark for "loaded, waiting to activate"
// Below 1 because the easing covers a share of the remaining gap each frame and may never reach 1
// exactly.
constexpr float kSwitchFill = 0.95f;
constexpr int kHighPriority = 4;
}  // namespace

float SceneLoadProgress::Fill() const {
    return fill_;
}

void SceneLoadProgress::BeginLoading(const std::string& scene) {
    progress = 0;
    fill_ = 0;
    if (progressBar) progressBar->fillAmount = 0;
    isLoadDone = false;
    StartCoroutine(IELoadScene(scene));
}

// Takes the name by value: the coroutine outlives the caller's string.
engine::Routine SceneLoadProgress::IELoadScene(std::string scene) {
    asyncOperation = world().scenes().LoadSceneAsync(scene);
    asyncOperation->priority = kHighPriority;
    asyncOperation->allowSceneActivation = false;
    while (asyncOperation->progress < kLoadedProgress) {
        progress = asyncOperation->progress;
        co_await engine::NextFrame();
    }
    // Without this the target would stay below kSwitchFill and the scene would never switch.
    progress = 1;
    co_await engine::WaitForSecondsRealtime(DelayAfterLoad);
    isLoadDone = true;
}

void SceneLoadProgress::Update() {
    float t = std::clamp(engine::Time::unscaledDeltaTime * speedLoad, 0.0f, 1.0f);
    fill_ = std::clamp(fill_ + (progress - fill_) * t, 0.0f, 1.0f);
    if (progressBar) progressBar->fillAmount = fill_;
    if (isLoadDone && fill_ >= kSwitchFill && asyncOperation)
        asyncOperation->allowSceneActivation = true;
}

}  // namespace game
