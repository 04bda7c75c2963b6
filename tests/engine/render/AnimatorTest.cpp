/*
 * Drives an Animator through a world frame by frame and checks the state it is in, the sprite it
 * shows and the clip events it sends. Controllers and clips are built in code, and sprites carry
 * just a name, so a test can tell frames apart by string. The tests write parameters, step the
 * world by chosen times and then read the result. They cover transitions, triggers, events, time
 * scale, switching off and on, position keys, and sleeping.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

using Mode = AnimatorController::Mode;

// Inside the fixture's tests the member Frame(float) hides this function, so there sprites are
// made through Clip.
std::shared_ptr<Sprite> Frame(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// A clip lasts its number of frames divided by fps: two frames at 10 last 0.2 s. The list may be
// empty, for a clip that only moves a child.
std::shared_ptr<AnimationClip> Clip(const char* name, std::vector<const char*> frames, float fps,
                                    bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->fps = fps;
    clip->loop = loop;
    for (const char* f : frames)
        clip->frames.push_back(Frame(f));
    return clip;
}

// Counts the clip events it receives.
class Listener : public Behaviour {
public:
    int pumps = 0;
    Listener() {
        // Clip events reach the listener by this string, so it must match the name in the clip's
        // event exactly.
        RegisterMessage("PumpUp", [this] { ++pumps; });
    }
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is shared between tests, and some here leave timeScale or maximumDeltaTime changed,
        // so each test starts from a reset.
        Time::Reset();
        object = world.CreateGameObject("Spring");
        sprite = object->AddComponent<SpriteRenderer>();
        listener = object->AddComponent<Listener>();
        animator = object->AddComponent<Animator>();
    }
    void Frame(float dt) { world.Frame(dt); }
    std::string Shown() const { return sprite->sprite ? sprite->sprite->name : ""; }

    World world;
    GameObject* object = nullptr;
    SpriteRenderer* sprite = nullptr;
    Listener* listener = nullptr;
    Animator* animator = nullptr;
};

// Idle <-> Run on a float, Jump on a bool, Hit on a trigger from any state, back to Idle when
// the Hit clip is over.
std::shared_ptr<AnimatorController> BodyController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddFloat("SpeedX");
    // Starts true, as otherwise Idle would leave for Jump at once.
    c->AddBool("IsGround", true);
    c->AddTrigger("TakeDamage");
    int idle = c->AddState("Idle", Clip("idle", {"idle0", "idle1"}, 4, true));
    int run = c->AddState("Run", Clip("run", {"run0", "run1", "run2"}, 10, true));
    int jump = c->AddState("Jump", Clip("jump", {"jump0"}, 10, false));
    int hit = c->AddState("Hit", Clip("hit", {"hit0", "hit1"}, 10, false));
    c->AddTransition(AnimatorController::kAnyState, hit).When("TakeDamage");
    c->AddTransition(idle, run).When("SpeedX", Mode::Greater, 0.1f);
    c->AddTransition(run, idle).When("SpeedX", Mode::Less, 0.1f);
    c->AddTransition(idle, jump).When("IsGround", Mode::IfNot);
    c->AddTransition(run, jump).When("IsGround", Mode::IfNot);
    c->AddTransition(jump, idle).When("IsGround");
    // No condition, just the exit time, counted in plays of the clip: 1 means after one full play,
    // here 0.2 s.
    c->AddTransition(hit, idle).ExitTime(1);
    return c;
}

TEST_F(AnimatorTest, TransitionsFollowParametersAndATriggerIsConsumedOnce) {
    animator->SetController(BodyController());
    Frame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(Shown(), "idle0");

    animator->SetFloat("SpeedX", 2);
    Frame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Run");
    animator->SetBool("IsGround", false);
    Frame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Jump");
    animator->SetBool("IsGround", true);
    // The speed goes back to 0 along with the landing; left at 2, it would send Idle on to Run and
    // spoil the later checks for Idle.
    animator->SetFloat("SpeedX", 0);
    Frame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    animator->SetTrigger("TakeDamage");
    Frame(0.01f);
    EXPECT_EQ(animator->currentStateName(), "Hit");
    // The clip lasts 0.2 s; leaving it must not re-enter Hit: the trigger was used up.
    for (int i = 0; i < 30; ++i)
        Frame(0.02f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesIt) {
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Ready");
    c->AddTrigger("Go");
    int wait = c->AddState("Wait", Clip("w", {"w"}, 1, true));
    int ready = c->AddState("Ready", Clip("r", {"r"}, 1, true));
    int gone = c->AddState("Gone", Clip("g", {"g"}, 1, true));
    c->AddTransition(wait, ready).When("Ready");
    c->AddTransition(ready, gone).When("Go");
    animator->SetController(c);
    animator->SetTrigger("Go");  // nothing in Wait listens to it
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Wait");
    animator->SetBool("Ready", true);
    // Ready and Go are both set now, yet this frame goes only as far as Ready. Gone takes another
    // frame, so one frame makes one transition, and the trigger set back in Wait is still there
    // for it.
    Frame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Ready");
    Frame(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Gone");
}

TEST_F(AnimatorTest, AnEventFiresOncePerCrossingEvenOverLongFrames) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("spring", {"s0", "s1", "s2", "s3"}, 10, true);  // 0.4 s a loop
    clip->events.push_back({0.15f, "PumpUp"});
    c->AddState("Pump", clip);
    animator->SetController(c);

    Frame(0.1f);
    EXPECT_EQ(listener->pumps, 0);
    Frame(0.3f);  // one frame from 0.1 to 0.4 passes over 0.15 once
    EXPECT_EQ(listener->pumps, 1);
    Frame(0.01f);
    Frame(0.01f);
    EXPECT_EQ(listener->pumps, 1);
    // Raises the limit on a frame's length so that the 0.85 s frame below isn't cut short.
    Time::maximumDeltaTime = 10;
    Frame(0.85f);  // 0.42 -> 1.27 crosses 0.55 and 0.95 (two loops)
    EXPECT_EQ(listener->pumps, 3);
    EXPECT_EQ(Shown(), "s0");  // 1.27 s is 0.07 s into the fourth loop
}

TEST_F(AnimatorTest, AnEventOnANonLoopingClipFiresOnlyOnce) {
    auto c = std::make_shared<AnimatorController>();
    auto clip = Clip("once", {"a", "b"}, 10, false);
    clip->events.push_back({0.0f, "PumpUp"});
    c->AddState("Once", clip);
    animator->SetController(c);
    // Runs for 1 s, five times the clip's 0.2 s, so an event that came round again would show in
    // the count.
    for (int i = 0; i < 20; ++i)
        Frame(0.05f);
    EXPECT_EQ(listener->pumps, 1);  // the event at time 0 fires on entry, and never again
    EXPECT_EQ(Shown(), "b");        // a finished clip holds its last frame
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesNormalAnimatorsButNotUnscaledOnes) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Blink", Clip("blink", {"on", "off"}, 2, true));
    animator->SetController(c);
    Time::timeScale = 0;
    // At 2 frames a second 0.6 s would reach the second frame, so still showing the first means
    // that no time went by.
    Frame(0.6f);
    EXPECT_EQ(Shown(), "on");
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    Frame(0.6f);
    EXPECT_EQ(Shown(), "off");
}

TEST_F(AnimatorTest, DisabledHoldsItsFrameAndReactivationRestartsWithDefaults) {
    animator->SetController(BodyController());
    animator->SetFloat("SpeedX", 2);
    Frame(0.01f);
    // 0.15 s into Run at 10 frames a second is frame index 1. The 0.2 s spent disabled would bring
    // it to 0.35 s, index 3, which wraps round to run0, so a clock that kept running would be
    // noticed.
    Frame(0.15f);
    ASSERT_EQ(Shown(), "run1");
    animator->SetEnabled(false);
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(Shown(), "run1");

    animator->SetEnabled(true);
    // No frame runs in between: enabling itself goes back to the first state and resets the
    // parameters.
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(animator->GetFloat("SpeedX"), 0);

    animator->SetFloat("SpeedX", 2);
    Frame(0.01f);
    object->SetActive(false);
    // Off and on within the same frame still counts as a restart.
    object->SetActive(true);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_TRUE(animator->GetBool("IsGround"));  // its default, not false
}

TEST_F(AnimatorTest, PositionKeysMoveTheNamedChild) {
    GameObject* head = world.CreateGameObject("Head", &object->transform());
    auto clip = Clip("rise", {}, 10, false);
    clip->positionPath = "Head";
    // y goes from -1 to 1 over one second, so two frames of 0.25 s bring it halfway, to 0. The
    // next two end at 1.1 s, past the last key.
    clip->positionKeys = {{0, {0, -1, 0}}, {1, {0, 1, 0}}};
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Rise", clip);
    animator->SetController(c);
    Frame(0.25f);
    Frame(0.25f);
    EXPECT_NEAR(head->transform().localPosition().y, 0, 1e-5);
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_NEAR(head->transform().localPosition().y, 1, 1e-5);  // clamped at the last key
}

TEST_F(AnimatorTest, AsleepALoopCatchesUpWhenWokenAndAParameterWakesItFirst) {
    auto blink = std::make_shared<AnimatorController>();
    blink->AddState("Blink", Clip("blink", {"on", "off", "dim"}, 10, true));
    animator->SetController(blink);
    // One looping state with no way out, no events and no position keys: what it shows follows
    // from elapsed time alone, so it can skip updates and catch up later.
    EXPECT_TRUE(animator->OnlyTimeChangesIt());
    Frame(0.01f);
    world.Sleep(*animator);
    for (int i = 0; i < 12; ++i)
        Frame(0.02f);
    EXPECT_EQ(Shown(), "on") << "asleep, it shows the frame it fell asleep on";
    world.Wake(*animator);
    // 0.01 s awake plus 12 frames of 0.02 s asleep make 0.25 s. Waking adds the time slept at
    // once, without waiting for the next frame.
    EXPECT_NEAR(animator->stateTime(), 0.25f, 1e-4f);
    EXPECT_EQ(Shown(), "dim");  // 0.25 s at 10 frames a second, in a loop of three
    Frame(0.02f);
    EXPECT_NEAR(animator->stateTime(), 0.27f, 1e-4f) << "back on the Update pass";

    // A way out of the state, events or moving keys: not only time changes it.
    animator->SetController(BodyController());
    EXPECT_FALSE(animator->OnlyTimeChangesIt());
    // Setting the controller again starts the state from time 0, so the 0.1 s checked at the end
    // is just the time spent asleep.
    animator->SetController(blink);
    world.Sleep(*animator);
    Frame(0.1f);
    // The controller has no parameter of this name, and the write must still wake the animator.
    animator->SetFloat("Missing", 1);  // any parameter write wakes it, after its catch-up
    EXPECT_FALSE(animator->asleep());
    EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace engine
