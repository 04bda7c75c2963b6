/*
 * Steps pooled pickups through a test world and checks what they give the player and where they
 * end up: back in the pool, merely switched off, or still in play. Items enter through the pool,
 * the world runs, and then active flags, pool stack counts, played effects and the static totals
 * in GameData are compared. Item pointers are still read after a pickup, since a taken item is
 * deactivated and not destroyed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../enemies/LevelObjectScene.h"
#include "engine/core/Time.h"
#include "game/items/AutoInvisible.h"
#include "game/items/ItemCoin.h"
#include "game/templates/BlockTemplates.h"
#include "game/templates/ItemTemplates.h"

using namespace engine;
using game::ItemTemplates;
using game::PlayerState;
using game::SimplePool;

namespace {

class Pickups : public level_test::LevelObjectScene {
protected:
    GameObject* SpawnItem(const Template& t, Vec3 at) {
        return SimplePool::Spawn(&t, at, Quat::Identity(), true);
    }
};

TEST_F(Pickups, ARisingItemPassesALowCeilingThenRollsOnIt) {
    // Released at the top of a block's bounce (its rest centre at y = 2) with a thin solid
    // ceiling right on the block: the mushroom rises through it, then rolls right on it.
    Solid({0, 2.33f}, {4, 0.1f});
    // With a half height of 0.23 the item spans y 1.97 to 2.43 on release, so it already overlaps
    // the ceiling, which spans 2.28 to 2.38.
    GameObject* mushroom = SpawnItem(ItemTemplates::ItemMushroom(), {0, 2.2f, 0.1f});
    Run(0.5f);
    EXPECT_GT(mushroom->transform().position().y - 0.23f, 2.38f) << "above the ceiling";
    Run(0.5f);
    EXPECT_GT(mushroom->transform().position().x, 0.5f) << "rolling right on top of it";
    // Resting height is the ceiling's top, the half height and a 0.01 contact gap: 2.62.
    EXPECT_NEAR(mushroom->transform().position().y, 2.38f + 0.23f + 0.01f, 0.02f);
}

TEST_F(Pickups, ItemsAreTakenOnceAndBackInThePoolBeforeTheirEffect) {
    SpawnPlayer(0);
    // Held by reference because Spawn and GetStackCount both take the template's address; a copy
    // would have a different one.
    const Template& t = ItemTemplates::ItemMushroom();
    GameObject* mushroom = SpawnItem(t, player->transform().position());
    ASSERT_TRUE(RunUntil([&] { return !mushroom->activeSelf(); }, 3));
    EXPECT_EQ(SimplePool::GetStackCount(&t), 1);
    EXPECT_EQ(Played("item"), 1) << "one effect for a contact lasting several steps";
    Run(1.5f);  // the grow runs on real time
    EXPECT_EQ(player->currentState, PlayerState::BIG);

    // The life total is static, so the gain is measured against the value just before the spawn.
    const int lives = game::GameData::life;
    GameObject* life = SpawnItem(ItemTemplates::ItemLife(), player->transform().position());
    Run(0.6f);
    EXPECT_FALSE(life->activeSelf());
    EXPECT_EQ(game::GameData::life, lives + 1);
}

TEST_F(Pickups, OutOfPlayItemsGoBackWithoutEffectButTheBulletPowerUpStays) {
    const Template& lifeT = ItemTemplates::ItemLife();
    GameObject* life = SpawnItem(lifeT, {0, -9.8f, 0});
    GameObject* bullet = SpawnItem(ItemTemplates::ItemBullet(), {0, -9.95f, 0});
    const int lives = game::GameData::life;
    Run(1.2f);
    EXPECT_FALSE(life->activeSelf());
    EXPECT_EQ(SimplePool::GetStackCount(&lifeT), 1);
    EXPECT_EQ(game::GameData::life, lives);
    EXPECT_TRUE(bullet->activeSelf());
    // One 0.56 cell up and 0.096 back down: about -9.486.
    EXPECT_NEAR(bullet->transform().position().y, -9.95f + 0.56f - 0.096f, 0.03f)
        << "risen a cell and settled a little";
}

TEST_F(Pickups, ABlockCoinCountsAtOncePopsAndReturns) {
    const Template& t = ItemTemplates::CoinSpawn();
    GameObject* coin = SpawnItem(t, {0, 2, 0.1f});
    // Checked before any Run, so the count and the effect must come from the spawn itself.
    EXPECT_EQ(game::GameData::coin, 1);
    EXPECT_EQ(Played("coin"), 1);
    float top = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            top = std::max(top, coin->transform().position().y);
            return !coin->activeSelf();
        },
        2));
    // A speed of 5 for 0.3 s lifts the coin from 2 to 3.5; the tolerance is the distance covered
    // in one step.
    EXPECT_NEAR(top, 2 + 5 * 0.3f, 5 * kDt + 0.01f) << "within a frame of its rise";
    EXPECT_EQ(SimplePool::GetStackCount(&t), 1);
}

TEST_F(Pickups, ALevelCoinUnderABumpIsCollectedAndOnlySwitchedOff) {
    SpawnPlayer(5);
    const Template& t = ItemTemplates::Coin();
    GameObject* coin = SpawnItem(t, {0, 0.5f, 0});
    SpawnItem(game::BlockTemplates::EffectOnTop(), {0, 0.1f, 0});
    Run(0.1f);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(Played("coin"), 1);
    EXPECT_EQ(game::GameData::coin, 1);
    EXPECT_EQ(SimplePool::GetStackCount(&t), 0) << "deactivated, not pooled";
    // A stack count of 0 means the sparkle is still out in the scene; it becomes 1 once the
    // sparkle has returned.
    EXPECT_EQ(SimplePool::GetStackCount(&ItemTemplates::CoinSparkle()), 0) << "sparkle shows";
    Run(0.5f);
    EXPECT_EQ(SimplePool::GetStackCount(&ItemTemplates::CoinSparkle()), 1) << "and goes";
}

TEST_F(Pickups, AutoInvisibleWaitsOnGameTimeUnlessToldOtherwise) {
    auto make = [&](bool real) {
        GameObject* go = world.CreateGameObject(real ? "Real" : "Game");
        // Kept inactive while the fields are set, so that activation already sees the right
        // timeout and clock.
        go->SetActive(false);
        auto* timer = go->AddComponent<game::AutoInvisible>();
        timer->timeOut = 0.3f;
        timer->ignoreTimeScale = real;
        go->SetActive(true);
        return go;
    };
    GameObject* onGameTime = make(false);
    GameObject* onRealTime = make(true);
    // With the scale at 0, a full second passes in real time but none in game time, so only the
    // real-time timer can reach its 0.3 s.
    Time::timeScale = 0;
    Run(1.0f);
    EXPECT_TRUE(onGameTime->activeSelf()) << "a frozen world holds it";
    EXPECT_FALSE(onRealTime->activeSelf());
    Time::timeScale = 1;
    Run(0.4f);
    EXPECT_FALSE(onGameTime->activeSelf());
}

}  // namespace
