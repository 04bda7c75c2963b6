#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timings.h"
#include "engine/core/World.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
    for (auto& entry : builders_)
        if (entry.first == name) {
            entry.second = std::move(builder);
            return;
        }
    builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(const std::string& name) const {
    for (auto& entry : builders_)
        if (entry.first == name) return true;
    return false;
}

Scene& SceneManager::activeScene() {
    return world_.activeScene();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' does not exist");
        return op;
    }
    pending_ = op;
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    LoadSceneAsync(name);
}

void SceneManager::LoadSceneImmediate(const std::string& name) {
    if (!Has(name)) {
        Log::Error("Scene '" + name + "' does not exist");
        return;
    }
    Switch(name);
}

void SceneManager::ProcessPending() {
    if (!pending_) return;
    // Building a scene is quick, so the load is done by the first frame end; the switch waits
    // for permission.
    pending_->progress = 0.9f;
    if (!pending_->allowSceneActivation) return;
    auto op = std::move(pending_);
    pending_.reset();
    Switch(op->sceneName);
    op->progress = 1.0f;
    op->isDone = true;
}

void SceneManager::Switch(const std::string& name) {
    // The whole wait a player sees: the old scene taken down and the new one built and drawn.
    Timings::Mark("scene switch -> first present");
    Builder builder;
    for (auto& entry : builders_)
        if (entry.first == name) builder = entry.second;
    world_.UnloadScene(*world_.active_);
    world_.FlushDestroyed();
    // A new scene starts on a whole fixed step, its fixed clock level with the frame clock:
    // what the last scene's frames left over would otherwise shift every physics step of this
    // one, and a level would not play the same from a fresh start as after a long session.
    world_.fixedAccumulator_ = 0;
    Time::fixedTime = Time::time;
    activeStarted_ = false;
    world_.activeOwned_ = std::make_unique<Scene>(name);
    world_.active_ = world_.activeOwned_.get();
    if (builder) builder(world_);
    if (sceneLoaded) sceneLoaded(*world_.active_);
}

}  // namespace engine
