#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
struct AsyncOperation;
}  // namespace engine

namespace game {

// The progress bar of a loading screen: loads a scene in the background with its activation
// held back, fills the bar smoothly towards the load's progress, rests a moment at full, and
// lets the new scene in only once the bar looks (nearly) full, so it never jumps.
class SceneLoadProgress : public engine::Behaviour {
public:
    engine::Image* progressBar = nullptr;  // a filled image; may be absent
    float speedLoad = 2;                   // smoothing of the bar, per second
    float DelayAfterLoad = 1;              // real seconds at full progress before the switch
    std::shared_ptr<engine::AsyncOperation> asyncOperation;
    float progress = 0;  // where the bar is heading, 0..1
    bool isLoadDone = false;

    // The bar's current fill (0 without a bar image).
    float Fill() const;

protected:
    // Resets the bar and starts loading `scene`.
    void BeginLoading(const std::string& scene);
    void Update() override;

private:
    engine::Routine IELoadScene(std::string scene);
    float fill_ = 0;  // kept here too, so a screen without a bar still paces the switch
};

}  // namespace game
