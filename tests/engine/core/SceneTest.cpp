/*
 * Checks how scenes registered by name are loaded, switched and torn down, and how templates build
 * objects. The fixture registers two scenes of one object each; a test loads one at once, then
 * requests another and steps frames until the switch at a frame's end. Handles show what the
 * switch destroyed, as raw pointers into the old scene are no longer valid then.
 */
#include <gtest/gtest.h>

#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Marker : public Behaviour {};

struct Scenes : ::testing::Test {
    Scenes() {
        Time::Reset();
        world.scenes().Register(
            "Menu", [](World& w) { w.CreateGameObject("menu")->AddComponent<Marker>(); });
        world.scenes().Register(
            "Game", [](World& w) { w.CreateGameObject("game")->AddComponent<Marker>(); });
    }
    World world;
};

TEST_F(Scenes, AsyncLoadStopsAtNineTenthsUntilActivationIsAllowed) {
    world.scenes().LoadSceneImmediate("Menu");
    auto op = world.scenes().LoadSceneAsync("Game");
    // Cleared before the first frame, so the load has no chance to switch scenes; it then holds at
    // 0.9 however many frames pass.
    op->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(op->progress, 0.0f);
    for (int i = 0; i < 5; ++i)
        world.Frame(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeScene().name(), "Menu");

    op->allowSceneActivation = true;
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(world.activeScene().name(), "Game");
    ASSERT_EQ(world.activeScene().roots().size(), 1u);
    EXPECT_EQ(world.activeScene().roots()[0]->name(), "game");
}

TEST_F(Scenes, UnloadDestroysSceneObjectsAndKeepsPersistentOnes) {
    world.scenes().LoadSceneImmediate("Menu");
    GameObject* menuObject = world.activeScene().roots()[0];
    Handle<GameObject> sceneHandle(menuObject);
    Handle<Marker> componentHandle(menuObject->GetComponent<Marker>());
    GameObject* kept = world.CreateGameObject("kept");
    // Takes the object out of the reach of the scene switch, which otherwise destroys it with the
    // rest of "Menu".
    world.DontDestroyOnLoad(kept);
    Handle<GameObject> keptHandle(kept);

    world.scenes().LoadScene("Game");
    EXPECT_TRUE(sceneHandle) << "the switch happens at the end of the frame";
    world.Frame(0.02f);
    EXPECT_FALSE(sceneHandle);
    EXPECT_TRUE(sceneHandle.Destroyed());
    EXPECT_FALSE(componentHandle);
    EXPECT_TRUE(keptHandle);
}

TEST_F(Scenes, UnknownSceneIsAnErrorAndChangesNothing) {
    world.scenes().LoadSceneImmediate("Menu");
    auto op = world.scenes().LoadSceneAsync("Nowhere");
    world.Frame(0.02f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(world.activeScene().name(), "Menu");
}

TEST_F(Scenes, ANewSceneStartsOnAWholeFixedStep) {
    world.scenes().LoadSceneImmediate("Menu");
    world.Frame(0.031f);  // one fixed step of 0.02 s and 0.011 s towards the next
    ASSERT_GT(world.fixedStepRemainder(), 0.0);
    world.scenes().LoadScene("Game");
    // 0.011 s + 0.005 s is still short of a step, so 0.016 s would be left over if the switch did
    // not clear it.
    world.Frame(0.005f);
    EXPECT_EQ(world.activeScene().name(), "Game");
    EXPECT_EQ(world.fixedStepRemainder(), 0.0);
    EXPECT_EQ(Time::fixedTime, Time::time) << "fixed steps count on from the switch";
    world.Frame(0.02f);
    // One frame of exactly one step brings both clocks level again; a remainder carried over from
    // the old scene would leave fixedTime behind.
    EXPECT_DOUBLE_EQ(Time::fixedTime, Time::time);
}

class Probe : public Behaviour {
public:
    float value = 0;
    // Starts at -1, which no test value uses, so a missing Awake cannot pass for a value seen.
    float seenInAwake = -1;
    bool activeInAwake = false;
    void Awake() override {
        seenInAwake = value;
        activeInAwake = gameObject().activeInHierarchy();
    }
};

TEST_F(Scenes, TemplatesWakeAfterTheirTuningValuesAreSet) {
    Template t("Probe", [](GameObject& root) {
        auto* p = root.AddComponent<Probe>();
        // Set after AddComponent, yet Awake sees 7: waking is held back until the builder has
        // returned, for the child's probe as well. Otherwise both would see 0.
        p->value = 7;
        GameObject* child = root.world().CreateGameObject("child", &root.transform());
        child->AddComponent<Probe>()->value = 3;
    });
    GameObject* made = world.Instantiate(t, {1, 2, 0});
    auto* p = made->GetComponent<Probe>();
    EXPECT_FLOAT_EQ(p->seenInAwake, 7);
    EXPECT_TRUE(p->activeInAwake);
    EXPECT_FLOAT_EQ(made->transform().GetChild(0)->gameObject().GetComponent<Probe>()->seenInAwake,
                    3);
    EXPECT_EQ(made->sourceTemplate(), &t);
    EXPECT_EQ(Template::Find("Probe"), &t);
}

}  // namespace
