#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/AnimatorController.h"

namespace engine {

class SpriteRenderer;

// Plays an AnimatorController on its object: the current state's clip sets the sprite of the
// object's SpriteRenderer and moves the keyed child, clip events call methods registered on the
// object's behaviours, and transitions follow the parameters.
//
// Each Update: the first transition whose conditions hold is taken (consuming the triggers it
// tested), then the state's time advances and every event whose time was crossed fires, once per
// crossing (a long frame or a loop passing over an event still fires it, and only once per pass).
// A trigger stays set until a transition consumes it. A disabled animator holds its frame; when
// it is enabled (or its object activated) again it restarts at the default state with default
// parameters.
class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };  // Normal follows the time scale
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Jumps to a state by name and plays it from its start.
    void Play(std::string_view stateName);
    const std::string& currentStateName() const;
    float stateTime() const { return time_; }  // seconds in the current state
    float normalizedTime() const;              // state time ÷ clip length

    // One step of `deltaTime` seconds (Update calls it with the frame time of updateMode).
    void Advance(float deltaTime);
    // True while only game time changes what it shows: its state has no way out, its clip
    // neither events nor position keys, and it follows scaled time. Such an animator may sleep
    // (World::Sleep) and catch up in one step when woken; setting a parameter or playing a state
    // wakes it first. Its state time reads as of when it fell asleep until then.
    bool OnlyTimeChangesIt() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnWake(double sleptFor) override;

private:
    void WakeUp();
    void Restart();
    void Enter(int state);
    bool TakeTransition();
    bool Holds(const AnimatorController::Condition& c) const;
    void FireEvents(float from, float to);
    void Apply();
    int Parameter(std::string_view name, AnimatorController::ParameterType type) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    int state_ = -1;
    float time_ = 0;
    bool fresh_ = false;  // just entered: events at time 0 are still due
    bool wasDisabled_ = false;
    SpriteRenderer* sprite_ = nullptr;
    mutable std::vector<std::string> warned_;
};

}  // namespace engine
