/*
 * Steps a World frame by frame and checks which callbacks behaviours get, in what order, and when
 * creation, activation, destruction and scene loads take effect. Recorder components append to a
 * Journal that tests clear before the step under study, so an exact comparison also catches a
 * callback too many. Each test builds its own World, but the clock is static state in Time and is
 * shared by them all. A Journal is declared ahead of its World because locals are destroyed in
 * reverse order.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Singleton.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

struct Fresh : ::testing::Test {
    // Tests here change Time::fixedDeltaTime and Time::timeScale, which are static; without the
    // reset a later test in the same process would inherit them.
    Fresh() { Time::Reset(); }
};
using Lifecycle = Fresh;

TEST_F(Lifecycle, OrderOfCallbacksAcrossFramesActivationAndDestroy) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    Template tmpl("Thing", [&](GameObject& root) { root.AddComponent<Recorder>(j, "a"); });

    world.Instantiate(tmpl);
    // Awake and OnEnable run before Instantiate returns; Start waits for the first frame.
    EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
    j.clear();

    // The frame is exactly one 0.02 s fixed step long, so FixedUpdate appears once, ahead of
    // Update.
    world.Frame(0.02f);
    EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivateReactivateAndDeferredDestroy) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject* go = world.CreateGameObject("go");
    auto* r = go->AddComponent<Recorder>(j, "a");
    r->logUpdates = false;
    world.Frame(0.02f);
    j.clear();

    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnEnable"}));
    j.clear();

    // The handle does not keep the object alive: it tests true until the destroy is carried out,
    // then false with Destroyed() set. Use it rather than `go` after the frame.
    Handle<GameObject> handle(go);
    world.Destroy(go);
    EXPECT_TRUE(handle) << "destroy waits for the end of the frame";
    EXPECT_TRUE(j.empty());
    world.Frame(0.02f);
    EXPECT_EQ(j, (Journal{"a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(handle.Destroyed());
}

TEST_F(Lifecycle, ComponentsOnInactiveObjectsWakeOnFirstActivation) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject* parent = world.CreateGameObject("parent");
    parent->SetActive(false);
    // The child is never switched off itself; its inactive parent alone holds back Awake, even
    // though a whole frame passes.
    GameObject* child = world.CreateGameObject("child", &parent->transform());
    child->AddComponent<Recorder>(j, "c")->logUpdates = false;
    world.Frame(0.02f);
    EXPECT_TRUE(j.empty());
    parent->SetActive(true);
    EXPECT_EQ(j, (Journal{"c.Awake", "c.OnEnable"}));
    world.Frame(0.02f);
    EXPECT_EQ(j.back(), "c.Start");
}

// A behaviour that creates another one during its Update.
class Spawner : public Behaviour {
public:
    Spawner(Journal& j) : j_(j) {}
    void Update() override {
        // Without this guard each frame would add another object, and the second frame's journal
        // would show a further "late.Awake".
        if (!spawned_) {
            spawned_ = true;
            world().CreateGameObject("late")->AddComponent<Recorder>(j_, "late");
        }
    }

private:
    Journal& j_;
    bool spawned_ = false;
};

TEST_F(Lifecycle, CreationOrderAndObjectsCreatedDuringAPassStartNextFrame) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    world.CreateGameObject("first")->AddComponent<Recorder>(j, "first");
    world.CreateGameObject("spawner")->AddComponent<Spawner>(j);
    world.CreateGameObject("second")->AddComponent<Recorder>(j, "second");
    Time::fixedDeltaTime = 1.0f;  // keep fixed steps out of this journal
    world.Frame(0.02f);
    // The late object wakes inside the Update pass but runs nothing else until the next frame.
    EXPECT_EQ(j,
              (Journal{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable",
                       "first.Start", "second.Start", "first.Update", "late.Awake", "late.OnEnable",
                       "second.Update", "first.LateUpdate", "second.LateUpdate"}));
    j.clear();
    world.Frame(0.02f);
    // Though made in the middle of the pass, the late object was created last, so it now runs
    // after "second".
    EXPECT_EQ(j, (Journal{"late.Start", "first.Update", "second.Update", "late.Update",
                          "first.LateUpdate", "second.LateUpdate", "late.LateUpdate"}));
}

class FixedCounter : public Behaviour {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

TEST_F(Lifecycle, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    World world;
    auto* counter = world.CreateGameObject("c")->AddComponent<FixedCounter>();
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0f / 60.0f);
    EXPECT_EQ(counter->fixed, 50);  // one second of 0.02 s steps

    Time::timeScale = 0;
    // A second run of 60 frames adds one second to real time only: game time stays at 1.0 while
    // real time reaches 2.0.
    for (int i = 0; i < 60; ++i)
        world.Frame(1.0f / 60.0f);
    EXPECT_EQ(counter->fixed, 50);
    EXPECT_NEAR(Time::time, 1.0, 1e-4);
    EXPECT_NEAR(Time::realtimeSinceStartup, 2.0, 1e-4);

    Time::timeScale = 1;
    world.Frame(5.0f);  // a long frame counts at most a third of a second of game time
    // A third of a second holds 16 whole steps of 0.02 s (0.333 / 0.02 = 16.7); the full 5 s would
    // have given 250.
    EXPECT_EQ(counter->fixed, 50 + 16);
}

class Toggler : public Behaviour {
public:
    GameObject* target = nullptr;
    void Update() override {
        if (target) target->SetActive(false);
    }
};

TEST_F(Lifecycle, DisablingStopsCallbacksButNotRoutines) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    GameObject* go = world.CreateGameObject("go");
    auto* r = go->AddComponent<Recorder>(j, "a");
    world.Frame(0.02f);
    j.clear();
    r->SetEnabled(false);
    EXPECT_EQ(j, (Journal{"a.OnDisable"}));
    world.Frame(0.02f);
    // logUpdates is left on here, so an unchanged size shows that the frame sent the disabled
    // behaviour no update callback at all.
    EXPECT_EQ(j.size(), 1u);
    r->SetEnabled(true);
    EXPECT_EQ(j.back(), "a.OnEnable");
}

class Unique : public PersistentSingleton<Unique> {
public:
    int awakes = 0;
    void Awake() override { ++awakes; }
};

TEST_F(Lifecycle, PersistentSingletonKeepsOneInstanceAcrossSceneLoads) {
    World world;
    Template carrier("Carrier", [](GameObject& root) { root.AddComponent<Unique>(); });
    world.scenes().Register("Level", [&](World& w) { w.Instantiate(carrier); });

    world.scenes().LoadSceneImmediate("Level");
    Unique* first = Unique::Instance();
    ASSERT_NE(first, nullptr);
    Handle<Unique> keep(first);

    world.scenes().LoadSceneImmediate("Level");  // brings a second copy along
    // A destroy takes effect at the end of a frame, so one must pass before the instances are
    // counted.
    world.Frame(0.02f);
    EXPECT_EQ(Unique::Instance(), first);
    EXPECT_TRUE(keep);
    EXPECT_EQ(first->awakes, 1);
    std::vector<Unique*> all;
    world.FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
}

class SceneLocal : public Singleton<SceneLocal> {};

TEST_F(Lifecycle, SceneSingletonIsForgottenWithItsScene) {
    World world;
    world.scenes().Register("A",
                            [](World& w) { w.CreateGameObject("s")->AddComponent<SceneLocal>(); });
    world.scenes().LoadSceneImmediate("A");
    SceneLocal* a = SceneLocal::Instance();
    ASSERT_NE(a, nullptr);
    world.scenes().LoadSceneImmediate("A");
    // The new pointer is not compared with `a`, whose memory may have been reused for it. Finding
    // exactly one instance, and that one being `b`, shows the old one is gone.
    SceneLocal* b = SceneLocal::Instance();
    ASSERT_NE(b, nullptr);
    std::vector<SceneLocal*> all;
    world.FindObjectsOfType(all, true);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0], b);
}

}  // namespace
