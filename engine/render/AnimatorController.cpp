/*
 * Builds the parameters, states and transitions an Animator plays, which refer to each other by
 * list index, so a parameter must be added before a When that names it.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

// Conditions add up, and all must hold. An unknown name is logged and stored as index -1, which
// Animator::Holds refuses, so the transition stays blocked instead of firing untested.
AnimatorController::Transition& AnimatorController::Transition::When(std::string_view parameter,
                                                                     Mode mode, float threshold) {
    int index = owner ? owner->FindParameter(parameter) : -1;
    if (index < 0)
        Log::Error("Animator transition uses an unknown parameter " + std::string(parameter));
    conditions.push_back({index, mode, threshold});
    return *this;
}

AnimatorController::Transition& AnimatorController::Transition::ExitTime(float normalised) {
    hasExitTime = true;
    // Counted in clip lengths: 0.5 on a 2 s clip is 1 s.
    exitTime = normalised;
    return *this;
}

void AnimatorController::AddBool(std::string name, bool defaultValue) {
    parameters.push_back({std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f});
}

void AnimatorController::AddFloat(std::string name, float defaultValue) {
    parameters.push_back({std::move(name), ParameterType::Float, defaultValue});
}

void AnimatorController::AddTrigger(std::string name) {
    parameters.push_back({std::move(name), ParameterType::Trigger, 0});
}

int AnimatorController::AddState(std::string name, std::shared_ptr<AnimationClip> clip,
                                 float speed) {
    states.push_back({std::move(name), std::move(clip), speed});
    return static_cast<int>(states.size()) - 1;
}

AnimatorController::Transition& AnimatorController::AddTransition(int from, int to) {
    Transition t;
    t.from = from;
    t.to = to;
    t.owner = this;
    transitions.push_back(std::move(t));
    // Points into the vector, so finish chaining on it before the next AddTransition, which may
    // move the elements.
    return transitions.back();
}

int AnimatorController::FindParameter(std::string_view name) const {
    // With duplicate names, the first one added wins.
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
