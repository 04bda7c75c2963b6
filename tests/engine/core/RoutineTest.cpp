/*
 * Checks when coroutines started on a behaviour resume and what ends them: the game or real clock,
 * a nested routine finishing, an explicit stop, or the object's deactivation. The routines leave
 * entries in a log or a counter, and the tests advance the fixture's World by fixed frame lengths
 * and compare. Some entries carry Time::frameCount, so the exact frame of resumption is checked
 * too.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

struct Routines : ::testing::Test {
    Routines() { Time::Reset(); }
    World world;
};

class Waiter : public Behaviour {
public:
    std::vector<std::string> log;

    Routine GameClock() {
        log.push_back("begin");
        co_await WaitForSeconds(0.5f);
        log.push_back("game " + std::to_string(Time::frameCount));
    }
    Routine RealClock() {
        co_await WaitForSecondsRealtime(1.0f);
        log.push_back("real " + std::to_string(Time::frameCount));
    }
    Routine Inner() {
        co_await NextFrame();
        log.push_back("inner");
    }
    Routine Outer() {
        // Inner's end resumes this routine within the same frame, so a single frame yields both
        // entries.
        co_await Inner();
        log.push_back("outer");
    }
    Routine Forever() {
        for (;;) {
            co_await NextFrame();
            log.push_back("tick");
        }
    }
};

TEST_F(Routines, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsFinish) {
    auto* w = world.CreateGameObject("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->GameClock());
    w->StartCoroutine(w->RealClock());
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin"})) << "runs to its first wait at once";
    Time::timeScale = 0;
    for (int i = 0; i < 120; ++i)
        world.Frame(1.0f / 60.0f);
    // One real second is 60 frames of 1/60 s, whatever the time scale.
    EXPECT_EQ(w->log, (std::vector<std::string>{"begin", "real 60"}));
    Time::timeScale = 1;
    for (int i = 0; i < 30; ++i)
        world.Frame(1.0f / 60.0f);
    // The 120 frozen frames used up none of the 0.5 s wait; 30 more at normal speed complete it,
    // at frame 120 + 30 = 150.
    EXPECT_EQ(w->log.back(), "game 150");
}

TEST_F(Routines, NestedRoutineResumesItsParentWhenDone) {
    auto* w = world.CreateGameObject("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Outer());
    EXPECT_TRUE(w->log.empty());
    world.Frame(0.02f);
    EXPECT_EQ(w->log, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(Routines, DeactivationStopsRoutinesAndDisablingDoesNot) {
    GameObject* go = world.CreateGameObject("w");
    auto* w = go->AddComponent<Waiter>();
    w->StartCoroutine(w->Forever());
    world.Frame(0.02f);
    w->SetEnabled(false);
    world.Frame(0.02f);
    EXPECT_EQ(w->log.size(), 2u) << "a disabled behaviour's routines go on";
    go->SetActive(false);
    // Switched back on at once, so a routine that had survived would tick in the next two frames
    // and push the size to 4.
    go->SetActive(true);
    world.Frame(0.02f);
    world.Frame(0.02f);
    EXPECT_EQ(w->log.size(), 2u) << "deactivation ended the routine";
}

TEST_F(Routines, StopCoroutineAndDelayedCalls) {
    auto* w = world.CreateGameObject("w")->AddComponent<Waiter>();
    RoutineId id = w->StartCoroutine(w->Forever());
    world.Frame(0.02f);
    w->StopCoroutine(id);
    world.Frame(0.02f);
    EXPECT_EQ(w->log.size(), 1u);

    int calls = 0;
    w->RegisterMessage("Retry", [&] { ++calls; });
    w->Invoke("Retry", 0.1f);
    w->Invoke("Retry", 0.1f);
    EXPECT_TRUE(w->IsInvoking("Retry"));
    // One cancel by name removes both pending calls.
    w->CancelInvoke("Retry");
    EXPECT_FALSE(w->IsInvoking("Retry"));
    // Adds 10 where the message adds 1, so a total of exactly 10 means this ran once and no
    // cancelled call got through. The ten frames below cover 0.2 s, well past the delay.
    w->Invoke([&] { calls += 10; }, 0.1f);
    for (int i = 0; i < 10; ++i)
        world.Frame(0.02f);
    EXPECT_EQ(calls, 10);
}

class SelfStopper : public Behaviour {
public:
    RoutineId id = 0;
    int steps = 0;
    Routine Run() {
        for (;;) {
            co_await NextFrame();
            ++steps;
            gameObject().SetActive(false);  // stops this very routine while it runs
        }
    }
};

TEST_F(Routines, ARoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    auto* s = world.CreateGameObject("s")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Run());
    world.Frame(0.02f);
    // A routine still scheduled would raise the count to 2 here.
    world.Frame(0.02f);
    EXPECT_EQ(s->steps, 1);
}

}  // namespace
