/*
 * Steps a state machine over a shared controller and shows the current state's clip on the object.
 * Advance drives it: take at most one transition, move the state's clock, fire the events crossed,
 * then apply the sprite and position at the new time. Parameter values live here in values_,
 * indexed like the controller's own list, so several animators can share one controller. A state_
 * of -1 means there is nothing to play, and must be ruled out before indexing the states. Setters,
 * Play and SetController wake a sleeping animator before they change anything, so the slept time
 * passes under the old values.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::Mode;
constexpr int kMaxPassesPerStep = 16;  // an event fires at most this often in one step
const std::string kNoState;

// Takes one name per turn: "Arm/Hand" finds Arm under `from`, then Hand under Arm. An empty path
// gives `from` itself, a missing child null.
Transform* FindPath(Transform& from, std::string_view path) {
    Transform* at = &from;
    while (at && !path.empty()) {
        size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    WakeUp();
    controller_ = std::move(controller);
    Restart();
}

void Animator::Awake() {
    sprite_ = GetComponent<SpriteRenderer>();
}

void Animator::OnEnable() {
    // A state entered before the first enable, say by Play, is kept; only a real disable or the
    // lack of a state restarts.
    if (wasDisabled_ || state_ < 0) Restart();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    wasDisabled_ = true;
}

void Animator::Update() {
    Advance(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::OnWake(double sleptFor) {
    if (updateMode == UpdateMode::Normal) Advance(static_cast<float>(sleptFor));
}

void Animator::WakeUp() {
    if (asleep()) world().Wake(*this);
}

bool Animator::OnlyTimeChangesIt() const {
    if (!controller_ || state_ < 0 || updateMode != UpdateMode::Normal) return false;
    // A way out rules sleep out even if its conditions fail now, because transitions are only
    // tested in Advance.
    for (const auto& t : controller_->transitions)
        if (t.from == state_ || t.from == AnimatorController::kAnyState) return false;
    const AnimationClip* clip = controller_->states[state_].clip.get();
    return !clip || (clip->events.empty() && clip->positionKeys.empty());
}

void Animator::Restart() {
    values_.clear();
    // Without a controller or states this stays -1 and values_ stays empty, so Advance returns
    // early and parameter lookups fail.
    state_ = -1;
    if (!controller_ || controller_->states.empty()) return;
    for (const auto& p : controller_->parameters)
        values_.push_back(p.defaultValue);
    int start = controller_->defaultState;
    Enter(start >= 0 && start < static_cast<int>(controller_->states.size()) ? start : 0);
}

void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    fresh_ = true;
    // Shows the new state at once instead of waiting for the next Advance.
    Apply();
}

void Animator::Advance(float deltaTime) {
    if (!controller_ || state_ < 0) return;
    WakeUp();  // a step by hand: the sleep's own step first
    TakeTransition();
    // Read after TakeTransition, which zeroes time_ when it switches, so the whole step is then
    // spent in the new state.
    float from = time_;
    time_ += std::max(deltaTime, 0.0f) * speed * controller_->states[state_].speed;
    FireEvents(from, time_);
    fresh_ = false;
    // Checked again because an event's method may have set a controller without states.
    if (state_ >= 0) Apply();
}

// Pass 0 tries the any-state transitions, pass 1 those leaving the current state; within a pass
// the list order decides. It stops at the first that holds, so a chain of two transitions takes
// two steps.
bool Animator::TakeTransition() {
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : controller_->transitions) {
            bool any = t.from == AnimatorController::kAnyState;
            if ((pass == 0) != any || (!any && t.from != state_)) continue;
            if (any && t.to == state_) continue;  // an any-state transition never restarts itself
            if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
            bool holds = true;
            for (const auto& c : t.conditions)
                holds = holds && Holds(c);
            if (!holds) continue;
            // The indexes need no check here: Holds has already refused any that is out of range.
            for (const auto& c : t.conditions)
                if (controller_->parameters[c.parameter].type == Type::Trigger)
                    values_[c.parameter] = 0;
            Enter(t.to);
            return true;
        }
    }
    return false;
}

bool Animator::Holds(const AnimatorController::Condition& c) const {
    if (c.parameter < 0 || c.parameter >= static_cast<int>(values_.size())) return false;
    float v = values_[c.parameter];
    switch (c.mode) {
        case Mode::If:
            return v != 0;
        case Mode::IfNot:
            return v == 0;
        case Mode::Greater:
            return v > c.threshold;
        case Mode::Less:
            return v < c.threshold;
    }
    return false;
}

// Counts, for each event, the passes over its time in (from, to] — or [from, to] right after
// entering the state — and sends the event that many times (looping clips pass once per loop).
void Animator::FireEvents(float from, float to) {
    const AnimationClip* clip = controller_->states[state_].clip.get();
    if (!clip || clip->events.empty()) return;
    float length = clip->Length();
    int state = state_;
    for (const auto& e : clip->events) {
        int passes = 0;
        if (clip->loop && length > 0) {
            // Measured in loops, each whole number is one pass over the event. With length 2 and
            // an event at 0.5, a step from 0 to 5 gives lo -0.25 and hi 2.25, so 2 - (-1) = 3
            // passes: at 0.5, 2.5 and 4.5.
            double lo = (from - e.time) / length, hi = (to - e.time) / length;
            passes = static_cast<int>(std::floor(hi) - std::floor(lo));
            if (fresh_ && std::floor(lo) == lo) ++passes;  // exactly on the event at entry
        } else {
            // The start is left out except on entry, so an event right on the border of two steps
            // fires in the first and not again in the second.
            bool after = fresh_ ? e.time >= from : e.time > from;
            passes = after && e.time <= to ? 1 : 0;
        }
        for (int i = 0; i < std::min(passes, kMaxPassesPerStep); ++i) {
            gameObject().SendMessage(e.method);
            // The method may have switched the state or deactivated the object.
            if (!isActiveAndEnabled() || state_ != state) return;
        }
    }
}

void Animator::Apply() {
    const AnimationClip* clip = controller_->states[state_].clip.get();
    if (!clip) return;
    if (!sprite_) sprite_ = GetComponent<SpriteRenderer>();  // may be added after the animator
    // A clip without frames leaves the sprite as it was.
    if (sprite_ && !clip->frames.empty()) sprite_->sprite = clip->FrameAt(time_);
    if (!clip->positionKeys.empty())
        if (Transform* target = FindPath(transform(), clip->positionPath))
            target->SetLocalPosition(clip->PositionAt(time_));
}

// Gives -1 for an unknown name or one of another type; setters then write nothing and getters
// return false or 0. Each name is warned about once, or a call made every frame would flood the
// log, and warned_ is mutable so that the const getters can record it.
int Animator::Parameter(std::string_view name, Type type) const {
    int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index >= 0 && controller_->parameters[index].type == type &&
        index < static_cast<int>(values_.size()))
        return index;
    for (const auto& w : warned_)
        if (w == name) return -1;
    warned_.emplace_back(name);
    Log::Warning("Animator on " + gameObject().name() + " has no parameter " + std::string(name) +
                 " of that type");
    return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
    WakeUp();
    if (int i = Parameter(name, Type::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    WakeUp();
    if (int i = Parameter(name, Type::Float); i >= 0) values_[i] = value;
}

void Animator::SetTrigger(std::string_view name) {
    WakeUp();
    if (int i = Parameter(name, Type::Trigger); i >= 0) values_[i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    WakeUp();
    if (int i = Parameter(name, Type::Trigger); i >= 0) values_[i] = 0;
}

bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, Type::Bool);
    return i >= 0 && values_[i] != 0;
}

float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, Type::Float);
    return i >= 0 ? values_[i] : 0;
}

void Animator::Play(std::string_view stateName) {
    WakeUp();
    int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning("Animator on " + gameObject().name() + " has no state " +
                     std::string(stateName));
        return;
    }
    // Parameters keep their values, and naming the current state starts it over.
    Enter(state);
}

const std::string& Animator::currentStateName() const {
    return controller_ && state_ >= 0 ? controller_->states[state_].name : kNoState;
}

float Animator::normalizedTime() const {
    if (!controller_ || state_ < 0) return 0;
    const AnimationClip* clip = controller_->states[state_].clip.get();
    float length = clip ? clip->Length() : 0;
    // Not wrapped for looping clips: 3 s into a 2 s clip is 1.5. A state without a clip or length
    // counts as finished, so exit times up to 1 pass at once.
    return length > 0 ? time_ / length : 1;
}

}  // namespace engine
