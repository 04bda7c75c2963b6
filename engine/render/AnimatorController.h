#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"

namespace engine {

// The shared description of an animator: parameters with defaults, states playing clips, and
// transitions between them. Built once per template and shared by every animator that uses it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddBool("IsGround", true);
//   c->AddTrigger("Die");
//   int idle = c->AddState("Idle", idleClip), dead = c->AddState("Dead", dieClip);
//   c->AddTransition(AnimatorController::kAnyState, dead).When("Die");
class AnimatorController {
public:
    enum class ParameterType { Bool, Float, Trigger };
    enum class Mode { If, IfNot, Greater, Less };  // If / IfNot for bools and triggers
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        ParameterType type;
        float defaultValue;  // bools and triggers: 0 or 1
    };
    struct Condition {
        int parameter = -1;  // -1: an unknown name, never true
        Mode mode = Mode::If;
        float threshold = 0;
    };
    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;  // all must hold
        bool hasExitTime = false;
        float exitTime = 1;  // normalised state time (1 = the clip's end) reached before leaving
        // Adds a condition on a parameter declared earlier (an unknown name logs an error).
        Transition& When(std::string_view parameter, Mode mode = Mode::If, float threshold = 0);
        Transition& ExitTime(float normalised);

        const AnimatorController* owner = nullptr;
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;  // may be null: the state shows nothing new
        float speed = 1;
    };

    void AddBool(std::string name, bool defaultValue = false);
    void AddFloat(std::string name, float defaultValue = 0);
    void AddTrigger(std::string name);
    // The first state added is the default state unless defaultState is set.
    int AddState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1);
    // Transitions are checked in the order added, any-state ones before the current state's.
    Transition& AddTransition(int from, int to);

    int FindParameter(std::string_view name) const;  // -1 when absent
    int FindState(std::string_view name) const;      // -1 when absent

    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;
    int defaultState = 0;
};

}  // namespace engine
