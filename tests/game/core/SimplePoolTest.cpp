/*
 * Tests the object pool through spawning, despawning, preloading and clearing, and across a scene
 * change. Despawning switches an instance off and queues it with its template's pool; the next
 * spawn takes the oldest usable entry, places it and switches it on, or builds a new one when none
 * is left. The pools are static and outlive each test's world, so the fixture clears them at both
 * ends. Destroyed objects are checked after a frame has been stepped.
 */
#include "game/core/SimplePool.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/Pool.h"
#include "game/core/PoolMember.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Handle;
using engine::Quat;
using engine::Vec3;

// Counts lifecycle calls, which lets a test tell a reused instance, with one Awake and several
// OnEnable calls, from a newly built one.
class Coin : public engine::Behaviour {
public:
    int awakes = 0, enables = 0, disables = 0;

protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Gives each test its own world and two templates. The destructor body runs before the members are
// destroyed, so ClearPool still finds the world and the templates alive.
struct SimplePoolTest : ::testing::Test {
    SimplePoolTest() {
        engine::Time::Reset();
        engine::Log::SetEchoToStderr(false);
        SimplePool::ClearPool();
        world.scenes().Register("MainGame", [](engine::World&) {});
        world.scenes().LoadSceneImmediate("MainGame");
    }
    ~SimplePoolTest() override {
        SimplePool::ClearPool();
        engine::Log::SetEchoToStderr(true);
    }
    // The load is requested first and the frame then carries it out, so objects of the old scene
    // are gone on return.
    void ReloadScene() {
        world.scenes().LoadScene("MainGame");
        world.Frame(1.0f / 60.0f);
    }

    engine::World world;
    engine::Template coin{"Test/Coin", [](GameObject& root) { root.AddComponent<Coin>(); }};
    engine::Template bullet{"Test/Bullet", [](GameObject&) {}};
};

TEST_F(SimplePoolTest, SpawnAfterDespawnReusesTheInstanceAtTheNewPlace) {
    GameObject* first = SimplePool::Spawn(&coin);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->transform().position(), Vec3(0, 0, 0));
    EXPECT_NE(first->GetComponent<SimplePool::PoolMember>(), nullptr);
    first->transform().SetPosition({4, 4, 0});

    SimplePool::Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 1);

    const Quat turned = Quat::Euler({0, 0, 90});
    GameObject* second = SimplePool::Spawn(&coin, {2, -3, 1}, turned, true);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->transform().position(), Vec3(2, -3, 1));
    EXPECT_NEAR(second->transform().eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 0);

    // The first spawn gives one awake and one enable, the despawn one disable, and the second
    // spawn the second enable.
    Coin* c = second->GetComponent<Coin>();
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->enables, 2) << "a reused instance is enabled again";
    EXPECT_EQ(c->disables, 1);
}

TEST_F(SimplePoolTest, ActiveStateFollowsTheRequestExceptForComponentSpawns) {
    GameObject* hidden = SimplePool::Spawn(&coin, {1, 0, 0}, Quat::Identity(), false);
    EXPECT_FALSE(hidden->activeSelf());
    // Even a spawn requested as inactive wakes the instance first and then switches it off, hence
    // one awake and one disable.
    EXPECT_EQ(hidden->GetComponent<Coin>()->awakes, 1);
    EXPECT_EQ(hidden->GetComponent<Coin>()->disables, 1);

    // The component form leaves the instance active although false is passed.
    Coin* shown = SimplePool::Spawn<Coin>(&coin, {5, 0, 0}, Quat::Identity(), false);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_EQ(shown->transform().position(), Vec3(5, 0, 0));
    EXPECT_EQ(SimplePool::Spawn<Coin>(&bullet), nullptr) << "no such component";
}

TEST_F(SimplePoolTest, DespawningTwiceQueuesOnce) {
    GameObject* instance = SimplePool::Spawn(&coin);
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 0);
    SimplePool::Despawn(instance);
    // A second queue entry would let two later spawns hand the same object to two users.
    SimplePool::Despawn(instance);
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 1);
    EXPECT_EQ(SimplePool::Spawn(&coin), instance);
    EXPECT_NE(SimplePool::Spawn(&coin), instance) << "the queue held it once";
}

TEST_F(SimplePoolTest, DespawningAForeignObjectLogsAndDestroysIt) {
    engine::LogCapture log;
    // A handle is used because it can still be asked about the object after its destruction, which
    // a raw pointer cannot.
    Handle<GameObject> stranger(world.CreateGameObject("Goomba 7"));
    SimplePool::Despawn(stranger.Get());
    EXPECT_TRUE(
        log.Contains("Object 'Goomba 7' wasn't spawned from a pool. Destroying it instead."));
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(stranger.Destroyed());
}

TEST_F(SimplePoolTest, ASceneChangeLeavesDeadEntriesThatTheNextSpawnSkips) {
    std::vector<Handle<GameObject>> old;
    for (int i = 0; i < 3; ++i)
        old.emplace_back(SimplePool::Spawn(&coin));
    for (auto& h : old)
        SimplePool::Despawn(h.Get());
    ASSERT_EQ(SimplePool::GetStackCount(&coin), 3);

    ReloadScene();
    for (auto& h : old)
        EXPECT_TRUE(h.Destroyed());

    // The queue still holds three entries whose objects are gone. This one spawn drops all three
    // and builds a new instance, which is why the count goes from 3 to 0.
    Handle<GameObject> fresh(SimplePool::Spawn(&coin, {1, 2, 0}, Quat::Identity(), true));
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->activeInHierarchy());
    EXPECT_EQ(fresh->scene(), &world.activeScene());
    EXPECT_EQ(fresh->transform().position(), Vec3(1, 2, 0));
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 0);

    // An instance destroyed on purpose this frame is not handed out either.
    SimplePool::Despawn(fresh.Get());
    world.Destroy(fresh.Get());
    GameObject* next = SimplePool::Spawn(&coin);
    EXPECT_NE(next, fresh.Get());
}

TEST_F(SimplePoolTest, PreloadQueuesInstancesThatSpawnsReuseInCreationOrder) {
    std::vector<GameObject*> made = SimplePool::Preload(&bullet, 4);
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(SimplePool::GetStackCount(&bullet), 4);
    for (GameObject* instance : made) {
        EXPECT_FALSE(instance->activeSelf());
        EXPECT_EQ(instance->transform().position(), Vec3(0, 0, 0));
    }
    // The queue is first in, first out, so the spawns must match the order Preload returned.
    for (GameObject* expected : made)
        EXPECT_EQ(SimplePool::Spawn(&bullet), expected);
    EXPECT_EQ(SimplePool::GetStackCount(&bullet), 0);
}

TEST_F(SimplePoolTest, StackCountOfAnUnknownTemplateMakesNoPool) {
    EXPECT_EQ(SimplePool::GetStackCount(&bullet), 0);
    EXPECT_EQ(SimplePool::GetStackCount(nullptr), 0);
    // The pool map itself may not exist yet, so it is tested before the lookup. Pools are keyed by
    // the template's address.
    EXPECT_FALSE(SimplePool::pools && SimplePool::pools->contains(&bullet));
    SimplePool::Init(&bullet, 8);
    EXPECT_TRUE(SimplePool::pools->contains(&bullet));
    EXPECT_EQ(SimplePool::GetStackCount(&bullet), 0) << "Init builds nothing";
}

TEST_F(SimplePoolTest, ClearingATemplateDestroysItsQueueAndStrandsActiveInstances) {
    engine::LogCapture log;
    // Without a map, clearing must only log and return, and the next Spawn has to create the map
    // again.
    SimplePool::pools.reset();
    SimplePool::ClearAllPoolType(&coin);
    EXPECT_TRUE(log.Contains("pool null"));
    EXPECT_TRUE(log.Contains("not ct,eturn"));

    Handle<GameObject> queued(SimplePool::Spawn(&coin));
    // The first instance is still in use and the queue is empty, so this builds a second one that
    // stays active while the pool is cleared.
    GameObject* active = SimplePool::Spawn(&coin);
    SimplePool::Despawn(queued.Get());
    SimplePool::ClearAllPoolType(&coin);
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 0);
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(queued.Destroyed());

    // The instance finds its pool through its own PoolMember, not through the map, so it joins the
    // old queue. The next Spawn looks in the map, cannot see that queue and builds a new object.
    SimplePool::Despawn(active);  // back into the forgotten pool
    EXPECT_FALSE(active->activeSelf());
    EXPECT_NE(SimplePool::Spawn(&coin), active);
    EXPECT_FALSE(active->activeSelf());

    SimplePool::ClearPool();
    EXPECT_EQ(SimplePool::GetStackCount(&coin), 0);
    // The old pool is used here after ClearPool has run, so myPool must keep it alive for as long
    // as the instance refers to it.
    EXPECT_EQ(active->GetComponent<SimplePool::PoolMember>()->myPool->StackCount(), 1)
        << "stranded in the forgotten pool";
}

TEST_F(SimplePoolTest, SpawnWithoutATemplateIsAnErrorNotACrash) {
    engine::LogCapture log;
    EXPECT_EQ(SimplePool::Spawn(nullptr), nullptr);
    SimplePool::Despawn(nullptr);
    // One line is expected from each of the two calls with null.
    EXPECT_EQ(log.Count("SimplePool:"), 2);
}

}  // namespace
}  // namespace game
