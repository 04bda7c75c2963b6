/*
 * Checks that sleeping behaviours are left out of the update passes and rejoin them in creation
 * order. A behaviour is put to sleep either directly through the World or through Sleepers, which
 * files it under a position and wakes it when its sweep gets there. The fixture's Frame runs one
 * frame and returns just that frame's journal, so each comparison shows who took part.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Sleepers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;
using Journal = std::vector<std::string>;

namespace {

struct Sleep : ::testing::Test {
    Sleep() {
        Time::Reset();
        Time::fixedDeltaTime = 1.0f;  // keep fixed steps out of the journals
    }
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;

    Recorder* Add(const std::string& name) {
        return world.CreateGameObject(name)->AddComponent<Recorder>(j, name);
    }
    Journal Frame() {
        j.clear();
        world.Frame(0.02f);
        return j;
    }
};

// Switches others on from its Update: one made before it, one made after.
class Switcher : public Behaviour {
public:
    std::vector<Behaviour*> enable;
    std::vector<GameObject*> activate;
    std::vector<Behaviour*> wake;
    void Update() override {
        for (Behaviour* b : enable)
            b->SetEnabled(true);
        for (GameObject* o : activate)
            o->SetActive(true);
        for (Behaviour* b : wake)
            world().Wake(*b);
        // Emptied so that the switching happens in one frame only and the next shows the settled
        // order.
        enable.clear();
        activate.clear();
        wake.clear();
    }
};

TEST_F(Sleep, WhatComesBackDuringAPassRunsInCreationOrderFromWhereThePassHasNotBeen) {
    Recorder* before = Add("before");
    auto* switcher = world.CreateGameObject("switcher")->AddComponent<Switcher>();
    Recorder* after = Add("after");
    Recorder* asleep = Add("asleep");
    Frame();
    // Off for a frame, so each has left the passes before it comes back.
    before->SetEnabled(false);
    after->gameObject().SetActive(false);
    world.Sleep(*asleep);
    j.clear();
    EXPECT_EQ(Frame(), Journal{}) << "disabled, inactive and asleep: no pass calls them";
    switcher->enable = {before};
    switcher->activate = {&after->gameObject()};
    switcher->wake = {asleep};
    // "before" comes back when the Update pass is already past its place, so it gets only
    // LateUpdate this frame; the two made after the switcher get both. Waking, unlike enabling,
    // sends no callback.
    EXPECT_EQ(Frame(),
              (Journal{"before.OnEnable", "after.OnEnable", "after.Update", "asleep.Update",
                       "before.LateUpdate", "after.LateUpdate", "asleep.LateUpdate"}));
    EXPECT_EQ(Frame(), (Journal{"before.Update", "after.Update", "asleep.Update",
                                "before.LateUpdate", "after.LateUpdate", "asleep.LateUpdate"}));
}

TEST_F(Sleep, ASleeperWakesWhenSwitchedOffAndOnOrWhenTheSweepReachesIt) {
    Recorder* near = Add("near");
    Recorder* far = Add("far");
    Recorder* toggled = Add("toggled");
    Frame();
    Sleepers sleepers;
    sleepers.Sleep(*near, 5);
    sleepers.Sleep(*far, 10);
    sleepers.Sleep(*toggled, 20);
    EXPECT_TRUE(near->asleep());
    toggled->SetEnabled(false);
    toggled->SetEnabled(true);
    EXPECT_FALSE(toggled->asleep());
    j.clear();
    EXPECT_EQ(Frame(), (Journal{"toggled.Update", "toggled.LateUpdate"}));

    // The sweep includes its own position: the sleeper at 5 wakes, the one at 10 does not.
    sleepers.SweepTo(5);
    EXPECT_FALSE(near->asleep());
    EXPECT_TRUE(far->asleep());
    sleepers.SweepTo(2);  // the sweep never goes back
    // The sweep still stands at 5 after the call with 2, so position 4 lies behind it and the
    // request has no effect.
    sleepers.Sleep(*near, 4);
    EXPECT_FALSE(near->asleep()) << "behind the sweep, nothing sleeps";
    EXPECT_EQ(Frame(),
              (Journal{"near.Update", "toggled.Update", "near.LateUpdate", "toggled.LateUpdate"}));
    sleepers.SweepTo(100);
    EXPECT_FALSE(far->asleep());
    // Also covers the toggled one, which woke on its own and must not linger in the count.
    EXPECT_EQ(sleepers.count(), 0u);
}

TEST_F(Sleep, DestroyedSleepersAndTheirWakersLeaveNothingBehind) {
    Recorder* gone = Add("gone");
    Recorder* kept = Add("kept");
    Frame();
    {
        Sleepers sleepers;
        sleepers.Sleep(*gone, 5);
        sleepers.Sleep(*kept, 5);
        // The object goes at the end of the next frame while still filed in `sleepers`, whose
        // later sweep and destructor must cope with the missing entry.
        world.Destroy(&gone->gameObject());
        Frame();
        EXPECT_TRUE(kept->asleep());
    }  // the sweep goes with its level: what it kept asleep wakes
    EXPECT_FALSE(kept->asleep());
    EXPECT_EQ(Frame(), (Journal{"kept.Update", "kept.LateUpdate"}));
}

}  // namespace
