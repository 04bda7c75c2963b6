#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class World;

// A set of root objects loaded and unloaded together.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class World;
    friend class GameObject;
    friend class SceneManager;
    std::string name_;
    std::vector<GameObject*> roots_;
};

// The handle of an asynchronous scene load. Progress reaches 0.9 once the scene is loaded and
// stays there while activation is withheld; the switch happens at the end of the first frame on
// which allowSceneActivation is true, and then progress is 1 and isDone is set.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;
    std::string sceneName;
};

// Named scenes made by builder functions; one active scene at a time plus the objects kept
// across loads.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    void Register(std::string name, Builder builder);
    bool Has(const std::string& name) const;

    // Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Starts loading; nothing changes until activation is allowed. A second request replaces
    // a pending one. Unknown names log an error and return an operation that never completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Loads now, in the middle of the frame (start-up and tests).
    void LoadSceneImmediate(const std::string& name);

    Scene& activeScene();
    // Raised after a newly activated scene has been built.
    std::function<void(Scene&)> sceneLoaded;

    // Run by the frame loop after the end-of-frame destruction.
    void ProcessPending();
    // Whether the active scene has run a frame's starts. One switched to at the end of a frame
    // has not: drawn then, it would show its objects before they set themselves up (a level
    // without its map, the camera not on the player), so the display waits a frame for it.
    bool activeSceneStarted() const { return activeStarted_; }
    // The frame loop says so once the starts of a frame have run.
    void MarkActiveStarted() { activeStarted_ = true; }

private:
    void Switch(const std::string& name);

    World& world_;
    std::vector<std::pair<std::string, Builder>> builders_;
    std::shared_ptr<AsyncOperation> pending_;
    bool activeStarted_ = false;
};

}  // namespace engine
