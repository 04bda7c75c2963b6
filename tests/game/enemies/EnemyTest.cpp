/*
 * Checks how enemies wake, move, take damage, die and leave the level, with physics frames run
 * over flat ground at y = 0. An enemy starts dormant and wakes when an activation area overlaps it
 * or when Active() is called. Damage given to its health component counts in both states, but only
 * an active enemy can die from it. Death hands the object to its physics body, which throws it up
 * and lets it fall until it is switched off. The mushroom, plant and fish come from templates,
 * while the path enemy is put together by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "LevelObjectScene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/enemies/BaseEnemyController.h"
#include "game/enemies/EnemyHealth.h"
#include "game/enemies/EnemyMoveLoop.h"
#include "game/enemies/EnemyMoveOnPath.h"
#include "game/enemies/GiveDamageToPlayer.h"
#include "game/enemies/OnTopTile.h"
#include "game/physics/BaseEnemyMove.h"
#include "game/physics/ObjectMoveLoop.h"
#include "game/physics/ObjectMoveOnPath.h"
#include "game/physics/StomptableObject.h"
#include "game/templates/BlockTemplates.h"
#include "game/templates/EnemyTemplates.h"

using namespace engine;
using game::BaseEnemyController;
using game::EnemyHealth;
using game::EnemyTemplates;
using game::GameLayers;
using game::PlayerState;

namespace {

class Enemy : public level_test::LevelObjectScene {
protected:
    // A walking mushroom on the ground at x, dormant.
    BaseEnemyController* Mushroom(float x) {
        return Place(EnemyTemplates::Mushroom(), x)->GetComponent<BaseEnemyController>();
    }
    static EnemyHealth* Health(BaseEnemyController* e) { return e->healthController; }
    // The player out of its spawn invulnerability, so contacts can hurt it.
    void Vulnerable() {
        // Call this after SpawnPlayer, as player is null until then. The flag and its timer are
        // cleared together so that neither keeps the player protected.
        player->isSaving = false;
        player->timeOutSaving = 0;
    }
};

TEST_F(Enemy, SleepsUntilTheActivationAreaReachesItThenWalks) {
    BaseEnemyController* enemy = Mushroom(4);
    Run(0.5f);
    EXPECT_FALSE(enemy->isActive);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, 4) << "a dormant enemy does not move";
    EXPECT_FALSE(enemy->stomptableObject->enabled());

    // Centre -6 with half width 2 covers x from -8 to -4, well short of the enemy at 4.
    GameObject* area = ActivationArea({-6, 0}, {2, 2});
    Run(0.5f);
    EXPECT_FALSE(enemy->isActive) << "not reached yet";
    // Now it covers x from 0 to 4, so its right edge reaches the enemy's box, which is centred on
    // 4.
    area->transform().SetPosition({2, 0, 0});  // the view moves on
    Run(1.0f);
    EXPECT_TRUE(enemy->isActive);
    EXPECT_TRUE(enemy->stomptableObject->enabled());
    // One second must carry it more than 0.9 units left, which leaves a little room for the frames
    // spent waking.
    EXPECT_LT(enemy->transform().position().x, 4 - 0.9f) << "walking left at its speed";
    EXPECT_NEAR(enemy->transform().position().y, 0.25f + 0.01f, 0.02f) << "resting on the ground";
}

TEST_F(Enemy, DormantIgnoresStompsButOtherRoutesLowerItsHitPoints) {
    BaseEnemyController* enemy = Mushroom(0);
    // Five units away, so the player touches nothing until it is placed beside the enemy below.
    SpawnPlayer(5);
    enemy->OnStomptable(1, &player->gameObject());
    EXPECT_EQ(Health(enemy)->currentHealth, 1) << "a stomp on a dormant enemy changes nothing";

    // A shielded player touched by the enemy deals it 10, with no source.
    player->isActiveShield = true;
    PlacePlayer(0.3f, 0.01f, 0);
    ASSERT_TRUE(RunUntil([&] { return Health(enemy)->currentHealth < 1; }, 0.2f));
    // 1 - 10 = -9: hit points are not clamped at zero. RunUntil stops at the first drop, so this
    // reads a single contact.
    EXPECT_EQ(Health(enemy)->currentHealth, -9);
    EXPECT_FALSE(enemy->isDie) << "a dormant enemy cannot die";
    EXPECT_FALSE(player->isDie);
    EXPECT_EQ(player->currentState, PlayerState::NORMAL);
}

TEST_F(Enemy, ABulletOnADormantEnemyLeavesItAliveAtZeroUntilAStompAfterWaking) {
    BaseEnemyController* enemy = Mushroom(0);
    // The null source stands for a hit with no object behind it, and the health component has to
    // accept that.
    Health(enemy)->TakeDamage(1, nullptr);
    EXPECT_EQ(Health(enemy)->currentHealth, 0);
    EXPECT_FALSE(enemy->isDie);
    enemy->Active();
    EXPECT_EQ(Health(enemy)->currentHealth, 0) << "waking does not refill the hit points";
    // Death is decided when a hit lands, not by watching the hit points, so it takes this stomp,
    // from 0 to -1, to kill an enemy that woke at zero.
    enemy->OnStomptable(1, nullptr);
    EXPECT_EQ(Health(enemy)->currentHealth, -1);
    EXPECT_TRUE(enemy->isDie);
}

TEST_F(Enemy, TwoHitsInOneFrameKillOnceThenTheBodyFallsOutAndIsSwitchedOff) {
    BaseEnemyController* enemy = Mushroom(0);
    enemy->Active();
    Frame();
    Health(enemy)->TakeDamage(1, nullptr);
    // The first hit has already killed it with its single hit point. The second must not run the
    // death again, which the count of one death sound shows.
    Health(enemy)->TakeDamage(1, nullptr);
    EXPECT_EQ(Played("enemy_die"), 1);
    EXPECT_TRUE(enemy->isDie);
    EXPECT_FALSE(enemy->isActive);
    EXPECT_FALSE(enemy->collider2D->enabled()) << "no more contacts of any kind";
    EXPECT_FALSE(enemy->stomptableObject->enabled());
    EXPECT_TRUE(enemy->animator->GetBool("Die"));
    EXPECT_EQ(enemy->baseObjectController->direction, 1) << "thrown up, facing right";
    EXPECT_GT(enemy->baseObjectController->vectorSpeed.y, 0);

    // It falls through the floor; the first frame below -10 switches it off, not to the pool.
    const Template& mushroom = EnemyTemplates::Mushroom();
    // The object is deactivated and not destroyed, so the enemy pointer can still be read in the
    // checks that follow.
    bool out = RunUntil([&] { return !enemy->gameObject().activeSelf(); }, 5);
    ASSERT_TRUE(out);
    EXPECT_LT(enemy->transform().position().y, -10);
    // The bound allows 0.6 units of overshoot, about what one frame of falling may add past -10.
    EXPECT_GT(enemy->transform().position().y, -10.6f) << "switched off on its first frame below";
    EXPECT_FALSE(enemy->isDie) << "reset to the dormant values";
    EXPECT_FALSE(enemy->baseObjectController->enabled());
    EXPECT_FALSE(enemy->baseEnemyMove->enabled());
    EXPECT_EQ(game::SimplePool::GetStackCount(&mushroom), 0);
}

TEST_F(Enemy, AFallingPlayerStompsItAndBouncesAWalkingOneHurtsFromTheSide) {
    // Covers x from -10 to 10, so both enemies wake and stay inside the area for the whole test.
    ActivationArea({0, 0}, {10, 5});
    BaseEnemyController* stomped = Mushroom(-3);
    BaseEnemyController* walker = Mushroom(3);
    SpawnPlayer(0);
    Vulnerable();
    Run(0.1f);  // both wake
    // Feet a little over the walking enemy's head, falling.
    PlacePlayer(stomped->transform().position().x, 0.6f, -2);
    ASSERT_TRUE(RunUntil([&] { return stomped->isDie; }, 0.5f));
    Frame();
    EXPECT_GT(body->vectorSpeed.y, 0) << "the player bounces off";
    EXPECT_FALSE(player->isDie);

    // Standing still in the other one's way: it walks into the small player, who dies.
    Run(1.0f);
    // Enemies walk left, so a player 1.2 units to the left is in the walker's path and gets
    // touched from the side.
    PlacePlayer(walker->transform().position().x - 1.2f, 0.01f, 0);
    Vulnerable();
    ASSERT_TRUE(RunUntil([&] { return player->isDie; }, 3));
    EXPECT_FALSE(walker->isDie);
}

TEST_F(Enemy, ABigPlayerTouchedFromTheSideShrinksAndLives) {
    ActivationArea({0, 0}, {10, 5});
    BaseEnemyController* walker = Mushroom(1.5f);
    SpawnPlayer(0, PlayerState::BIG);
    Vulnerable();
    ASSERT_TRUE(RunUntil([&] { return player->currentState == PlayerState::NORMAL; }, 3));
    // Two more seconds with the enemy around: the hit that shrank the player must not be followed
    // by a second one, which would kill a small player.
    Run(2.0f);
    EXPECT_FALSE(player->isDie);
    EXPECT_FALSE(walker->isDie);
}

TEST_F(Enemy, ABumpFromBelowPopsItStillAndHitsItOnce) {
    BaseEnemyController* enemy = Mushroom(0);
    // numberHealth is only the refill value. currentHealth takes it on activation, hence the
    // switch off and on below; with 2 points the bump leaves 1 and the enemy lives.
    Health(enemy)->numberHealth = 2;
    enemy->gameObject().SetActive(false);
    enemy->gameObject().SetActive(true);  // refilled on activation
    enemy->Active();
    // Lets it start walking, so that the direction of 0 checked later comes from the bump.
    Run(0.3f);
    // The zone a block hit from below puts over itself, the block being under the enemy.
    game::SimplePool::Spawn(&game::BlockTemplates::EffectOnTop(), {0, -0.28f, 0}, Quat::Identity(),
                            true);
    Run(0.5f);
    // The zone may overlap the enemy for many frames but counts once: 2 - 1 = 1, where a second
    // hit would have killed it.
    EXPECT_EQ(Health(enemy)->currentHealth, 1);
    EXPECT_FALSE(enemy->isDie);
    EXPECT_EQ(enemy->baseObjectController->direction, 0) << "left standing still";
    const float x = enemy->transform().position().x;
    Run(0.5f);
    EXPECT_FLOAT_EQ(enemy->transform().position().x, x);
}

TEST_F(Enemy, APathEnemyRidesItsPathWithoutFallingAndFallsWhenItDies) {
    GameObject* go = world.CreateGameObject("PathEnemy");
    // Kept inactive while it is assembled, so that activation finds every reference already set.
    go->SetActive(false);
    go->layer = GameLayers::Monster;
    go->transform().SetPosition({0, 3, 1});
    go->AddComponent<Rigidbody2D>();
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->isTrigger = true;
    auto* b = go->AddComponent<game::BaseObjectController>();
    b->boxCollider2D = box;
    b->numberRayVertical = 3;
    b->layerNotPass = GameLayers::EnemySolid();
    b->InitPhysics();
    // The body starts disabled because it would make the enemy fall; the path moves it until death
    // swaps the two.
    b->SetEnabled(false);
    auto* path = go->AddComponent<game::ObjectMoveOnPath>();
    // The end is an offset from the start: the object sits at y = 3 and stays there during the
    // ride, although this y is 0.
    path->end = {2, 0, 0};
    path->SetEnabled(false);
    auto* health = go->AddComponent<EnemyHealth>();
    auto* enemy = go->AddComponent<game::EnemyMoveOnPath>();
    enemy->collider2D = box;
    enemy->baseObjectController = b;
    enemy->healthController = health;
    enemy->objectMoveOnPath = path;
    go->SetActive(true);
    ActivationArea({0, 3}, {3, 3});
    Run(1.0f);
    ASSERT_TRUE(enemy->isActive);
    EXPECT_FALSE(b->enabled());
    EXPECT_NEAR(go->transform().position().y, 3, 1e-4f) << "no fall while it rides";
    EXPECT_GT(go->transform().position().x, 0.5f);

    health->TakeDamage(1, nullptr);
    // No frame has run since the damage, so the swap from path to body must happen inside
    // TakeDamage.
    EXPECT_TRUE(b->enabled());
    EXPECT_FALSE(path->enabled());
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 5)) << "thrown, falls out";
}

TEST_F(Enemy, APlantRisesAndSinksAndItsDeadHeadHurtsNoOne) {
    ActivationArea({0, 0}, {10, 5});
    auto* plant = Place(EnemyTemplates::Plant(), 0)->GetComponent<BaseEnemyController>();
    Run(0.1f);
    ASSERT_TRUE(plant->isActive);
    // Only the head moves, in local space; the object carrying the controller and its box stays
    // where it was placed.
    Transform& head = plant->animator->transform();
    // Start values outside any real height, so the first frame replaces both.
    float low = 100, high = -100;
    int hiddenFrames = 0, boxOffWhileUp = 0;
    for (int i = 0; i < 360; ++i) {
        Frame();
        const float y = head.localPosition().y;
        low = std::min(low, y);
        high = std::max(high, y);
        // Its own box, which stands where the head peaks, is off while the head is in the pipe.
        if (!plant->collider2D->enabled()) ++hiddenFrames;
        // Measured against the lowest point seen so far. With a travel of more than 0.55, being
        // 0.3 above it means the head is about halfway out or higher.
        if (!plant->collider2D->enabled() && y > low + 0.3f) ++boxOffWhileUp;
    }
    EXPECT_GT(high - low, 0.55f) << "in and out of its pipe";
    EXPECT_GT(hiddenFrames, 60) << "hidden for part of every cycle";
    EXPECT_EQ(boxOffWhileUp, 0) << "never hidden with its head out";
    EXPECT_NEAR(plant->transform().position().y, 0.31f, 0.02f) << "standing where it was put";
    // Spawned only now, so the player plays no part in the frames measured above.
    SpawnPlayer(3);
    Vulnerable();
    plant->healthController->TakeDamage(1, nullptr);
    ASSERT_TRUE(plant->isDie);
    // The head's own trigger is still on; a player right in it is not hurt.
    PlacePlayer(plant->transform().position().x, plant->transform().position().y, 0);
    Run(0.2f);
    EXPECT_FALSE(player->isDie);
}

TEST_F(Enemy, AFishLeapsOnceWokenAndFallsOutWhenHit) {
    // The fish starts with its box bottom at -4, so a top above -1 means a leap of nearly three
    // units.
    GameObject* go = Place(EnemyTemplates::Fish(), 0, -4);
    auto* fish = go->GetComponent<game::EnemyMoveLoop>();
    // Reaches from y = -7 to 3, which takes in the starting point.
    ActivationArea({0, -2}, {10, 5});
    float top = -100;
    for (int i = 0; i < 90; ++i) {
        Frame();
        top = std::max(top, go->transform().position().y);
    }
    ASSERT_TRUE(fish->isActive);
    EXPECT_GT(top, -1) << "out of the water";
    EXPECT_FALSE(fish->baseObjectController->enabled()) << "its loop carries it, not its body";

    fish->healthController->TakeDamage(1, nullptr);  // a bullet
    EXPECT_TRUE(fish->isDie);
    // The loop has to stop at once, or it would go on setting the position while the body tries to
    // fall.
    EXPECT_FALSE(fish->objectMoveLoop->isMove);
    ASSERT_TRUE(RunUntil([&] { return !go->activeSelf(); }, 5)) << "thrown, falls out";
}

}  // namespace
