/*
 * Puts the player through hits, deaths, revives, items, shield, firing and stomps, one frame at a
 * time, and checks what each leaves behind. The tests share the fixture's world, player and body,
 * and also change globals such as GameData and Time::timeScale. A test spawns the player first,
 * and where a hit has to land it first lets the safety after the reset run out. Growing and
 * shrinking stop game time, so those tests wait on real time with FinishResize before they look at
 * the final size.
 */
#include <cmath>

#include "PlayerTestScene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/EnemyHealth.h"
#include "game/gameplay/GamePlayController.h"
#include "game/player/CharacterCustome.h"

namespace player_test {
namespace {

using engine::Time;
using game::PlayerState;

class CharacterControllerTest : public PlayerScene {
protected:
    // A bare object with a layer and a place but no health, enough to be the source of a hit. Its
    // x decides which way the player is knocked; a test that wants the enemy itself hurt adds
    // EnemyHealth.
    engine::GameObject* Enemy(float x) {
        engine::GameObject* enemy = world.CreateGameObject("Enemy");
        enemy->layer = game::GameLayers::Monster;
        enemy->transform().SetPosition({x, 0.25f, 0});
        return enemy;
    }
    // One axis is enough to follow a resize: 0.5 is the small player, 0.65 the big one.
    float Scale() const { return player->transform().localScale().y; }
    // The rules of play, without their interface.
    game::GamePlayController* Rules() {
        // The rules are tied to the player by hand, so SpawnPlayer has to come first. Tests that
        // leave this out watch the player alone, with no lives or revives counted.
        auto* rules = world.CreateGameObject("GamePlay")->AddComponent<game::GamePlayController>();
        rules->characterController = player;
        return rules;
    }
    // Frames of real time until the grow or shrink is over.
    void FinishResize() {
        // The limit of 600 frames keeps a resize that never ends from hanging the run; the size
        // check after the call then fails instead.
        for (int i = 0; i < 600 && player->isGrowUp; ++i)
            Frame();
    }
};

TEST_F(CharacterControllerTest, HitWhileBigShrinksWithTheWorldFrozenThenHalfASecondOfSafety) {
    // Set before the spawn, because the player takes its starting state and size from GameData.
    game::GameData::playerState = PlayerState::BIG;
    SpawnPlayer();
    Run(1.2f);  // the second of safety after the reset runs out
    ASSERT_FALSE(player->isSaving);
    ASSERT_NEAR(Scale(), 0.65f, 1e-6f);
    engine::LogCapture log;

    // The enemy stands to the right, so the knock-back checked near the end must go left.
    player->TakeDamage(Enemy(1));
    EXPECT_EQ(player->currentState, PlayerState::NORMAL);
    EXPECT_EQ(game::GameData::playerState, PlayerState::NORMAL);
    EXPECT_FALSE(player->isDie);
    EXPECT_EQ(Time::timeScale, 0.0f);
    // The collider stays off through the shrink and comes back only when the safety ends.
    EXPECT_FALSE(player->bodyCollider->enabled());
    EXPECT_EQ(log.Count("GiveDamage to Player"), 1);
    EXPECT_EQ(Played("take_damage"), 1);

    // The shrink runs on real time while game time stands still, so the safety does not tick.
    const double frozenAt = Time::time;
    const float x = player->transform().position().x;
    // 0.4 s falls inside the resize, so the scale must lie strictly between the two sizes.
    Run(0.4f);
    EXPECT_LT(Scale(), 0.65f);
    EXPECT_GT(Scale(), 0.5f);
    // Compared exactly: at time scale 0 a frame adds nothing at all to game time, not just very
    // little.
    EXPECT_EQ(Time::time, frozenAt);
    EXPECT_EQ(player->transform().position().x, x) << "the frozen world holds the knock-back";
    FinishResize();
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_NEAR(Scale(), 0.5f, 1e-6f);
    EXPECT_NEAR(body->boxSize.y, 0.5f, 1e-6f) << "the rays follow the new size";
    EXPECT_TRUE(player->isSaving);
    EXPECT_NEAR(player->timeOutSaving, 0.5f, 1e-6f);

    // A second contact within the half second does nothing.
    Run(0.3f);
    player->TakeDamage(Enemy(player->transform().position().x + 0.5f));
    EXPECT_FALSE(player->isDie);
    EXPECT_EQ(log.Count("GiveDamage to Player"), 1);
    // 0.3 + 0.3 = 0.6 s of game time since the shrink ended, just past the 0.5 s of safety.
    Run(0.3f);
    EXPECT_FALSE(player->isSaving);
    EXPECT_TRUE(player->bodyCollider->enabled());
    EXPECT_LT(player->transform().position().x, x) << "knocked back away from the enemy";
    Run(1.0f);
    EXPECT_TRUE(body->isColidingBottom) << "a hurt big player survives and lands";
}

// The killed player pops up and away, falls through the level and is handed over below -10,
// whatever the frame time.
class DeathFall : public CharacterControllerTest, public ::testing::WithParamInterface<float> {};

// Runs once for each frame time in the list below. The bounds that depend on the step are written
// in terms of dt, so coarse frames get more room than fine ones.
TEST_P(DeathFall, HitWhileNormalPopsUpFallsThroughAndDiesOnceBelowMinusTen) {
    const float dt = GetParam();
    SpawnPlayer();
    // Revives used up and one life left: every call of OnPlayerDie would cost a life.
    game::GameData::reviveConfig = {1};
    game::GameData::life = 1;
    game::GamePlayController* rules = Rules();
    Run(1.2f, dt);
    rules->numberRevive = 1;  // after its first frame, which starts the count afresh
    const engine::Vec3 start = player->transform().position();
    player->TakeDamage(Enemy(start.x + 1));
    EXPECT_TRUE(player->isDie);
    EXPECT_FALSE(body->isUsingPhysics);
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 7);
    // Half the running speed, and negative because the enemy is one unit to the right.
    EXPECT_FLOAT_EQ(body->vectorSpeed.x, -game::PlayerTemplate::kSpeed * 0.5f);
    EXPECT_TRUE(player->animator->GetBool("Die"));
    const engine::Template* flash = &game::PlayerTemplate::HurtEffect();
    // The pool's stack holds effects that are not in use, so 0 here means the flash has been taken
    // out; the count of 1 at the end shows it was returned.
    EXPECT_EQ(game::SimplePool::GetStackCount(flash), 0) << "the flash is showing";

    // The expected rise is 49 / 30, about 1.63 units, which is v² / 2g for a start speed of 7 and
    // gravity 15. At 1/30 s a frame the tolerance is 7 / 30 + 0.01, about 0.24; at 1/300 s it is
    // about 0.03.
    float highest = start.y;
    int frames = 0;
    // The player being switched off marks the end of the fall. The frame limit only stops a fall
    // that never ends.
    while (player->gameObject().activeSelf() && frames++ < 100000) {
        Frame(dt);
        highest = std::max(highest, player->transform().position().y);
    }
    ASSERT_FALSE(player->gameObject().activeSelf());
    // v² / 2g above the start, less a frame's worth of integration error.
    EXPECT_NEAR(highest - start.y, 7.0f * 7.0f / 30.0f, 7 * dt + 0.01f);
    EXPECT_LT(player->transform().position().y, -10);
    // One frame may carry the player past the line before it is noticed. At 1/30 s the lowest
    // place allowed is -10 - 0.67 - 0.5, about -11.17.
    EXPECT_GT(player->transform().position().y, -10 - 20 * dt - 0.5f) << "caught on the way";
    EXPECT_EQ(Played("die"), 1);
    EXPECT_EQ(game::GameData::playerState, PlayerState::NORMAL);
    EXPECT_FALSE(player->isDie) << "reset for a revive";
    EXPECT_TRUE(player->bodyCollider->enabled());

    // Keeps the world running after the death, so that a second death or a lost life would show up
    // in the counts below.
    Run(0.5f, dt);
    EXPECT_EQ(Played("die"), 1) << "an inactive player dies once";
    EXPECT_EQ(game::SimplePool::GetStackCount(flash), 1) << "and went back to the pool";
    EXPECT_EQ(game::GameData::life, 0) << "the rules heard of the death once";
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, DeathFall,
                         ::testing::Values(1 / 30.0f, 1 / 60.0f, 1 / 300.0f));

TEST_F(CharacterControllerTest, AFallIntoAPitEndsBelowMinusTenToo) {
    // Half a unit short of the edge at x = 20, so a short run to the right leads into the pit.
    SpawnPlayer(19.5f);
    Run(1.1f);
    Frame([] { SetKey(engine::Key::D, true); });
    // D stays down for the whole fall; the loop ends as soon as the death switches the player off.
    for (int i = 0; i < 600 && player->gameObject().activeSelf(); ++i)
        Frame();
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(Played("die"), 1);
}

TEST_F(CharacterControllerTest,
       DeathWithTheDefaultRevivesWaitsFrozenAndAReviveStandsAtTheSafePlace) {
    SpawnPlayer(19);
    // Two revives and none used, so the death leads to an offer and costs no life yet. In the fall
    // test above the only revive is already used and the life goes at once.
    game::GameData::reviveConfig = {1, 1};
    game::GameData::life = 3;
    game::GamePlayController* rules = Rules();
    Run(1.2f);
    Frame([] { SetKey(engine::Key::D, true); });
    for (int i = 0; i < 600 && player->gameObject().activeSelf(); ++i)
        Frame();
    // D is let go before the revive. Still held, it would run the revived player away from the
    // safe place and back towards the pit.
    Frame([] { SetKey(engine::Key::D, false); });
    ASSERT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale, 0.0f) << "the continue offer waits with the world frozen";
    EXPECT_EQ(game::GameData::life, 3);

    // Copied before the revive, since the body goes on updating its safe place once the player
    // stands again.
    const engine::Vec3 safe = body->savePosition;
    rules->Revive();
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_NEAR(player->transform().position().x, safe.x, 1e-5f);
    EXPECT_NEAR(player->transform().position().y, safe.y, 1e-5f);
    EXPECT_TRUE(player->isSaving);
    EXPECT_FLOAT_EQ(player->timeOutSaving, 1);
    // At gravity 15 a drop of half a unit takes about 0.26 s, so one second is ample to land.
    Run(1.0f);
    EXPECT_NEAR(Bottom(), 0.01f, 1e-4f) << "dropped half a unit back onto the ground";
}

TEST_F(CharacterControllerTest, AGrowThatEndsWhilePausedLeavesTheWorldFrozen) {
    SpawnPlayer();
    game::GamePlayController* rules = Rules();
    Run(0.2f);
    player->GoBig();
    Run(0.3f);
    // The pause begins 0.3 s into the grow. The end of the grow normally sets the time scale back
    // to 1, which here would let the world run behind the pause.
    rules->isPause = true;
    FinishResize();
    EXPECT_NEAR(Scale(), 0.65f, 1e-6f);
    EXPECT_EQ(Time::timeScale, 0.0f);
}

TEST_F(CharacterControllerTest, LifeAndCoinItemsCountWithTheRules) {
    SpawnPlayer();
    Rules();
    game::GameData::life = 2;
    game::GameData::coin = 10;
    // Both flags are raised together: life and coin must count all the same, while the mushroom
    // below must be refused.
    player->isDie = player->isAutoMove = true;  // neither item has a guard
    player->ActiveItemLife();
    player->ActiveItemCoin();
    EXPECT_EQ(game::GameData::life, 3);
    EXPECT_EQ(game::GameData::coin, 11);
    EXPECT_EQ(Played("life"), 1);
    player->ActiveItemMushroom();
    EXPECT_EQ(player->currentState, PlayerState::NORMAL) << "dying and scripted blocks the rest";
}

TEST_F(CharacterControllerTest, GrowAndShrinkFreezeTheWorldOnRealTime) {
    SpawnPlayer();
    Run(0.5f);
    player->ActiveItemMushroom();
    EXPECT_EQ(player->currentState, PlayerState::BIG);
    EXPECT_EQ(Time::timeScale, 0.0f);
    const double frozenAt = Time::time;
    // Grow time is unscaled: 0.8 s at any frame rate, also with long frames.
    Run(game::PlayerTemplate::kTimeGrowUp - 0.1f, 1 / 30.0f);
    // 0.7 s of the 0.8 s have passed in 21 long frames, so the grow must still be under way.
    EXPECT_TRUE(player->isGrowUp);
    EXPECT_EQ(Time::time, frozenAt);
    FinishResize();
    EXPECT_NEAR(Scale(), 0.65f, 1e-6f);
    EXPECT_EQ(Time::timeScale, 1.0f);
    // The box is one unit high before scaling, so its height in the world equals the scale.
    EXPECT_NEAR(player->bodyCollider->bounds().Size().y, 0.65f, 1e-5f);
    // The bigger box stands on the ground again, its bottom the skin above it.
    for (int i = 0; i < 12; ++i)
        Frame();
    EXPECT_NEAR(Bottom(), 0.01f, 1e-4f);
    EXPECT_EQ(body->numberJumpLeft, 1);

    // Nothing happens to a big player's size on a second mushroom.
    player->ActiveItemMushroom();
    EXPECT_FALSE(player->isGrowUp);
    // The second mushroom still plays its sound although it changes nothing else.
    EXPECT_EQ(Played("item"), 2);

    // Shrinks without a hit, and must freeze and release the world just as the grow did.
    player->GoNormal();
    EXPECT_EQ(Time::timeScale, 0.0f);
    FinishResize();
    EXPECT_NEAR(Scale(), 0.5f, 1e-6f);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

// Each bullet item moves the player one state on: normal to big, big to special, and special stays
// special.
TEST_F(CharacterControllerTest, BulletItemsGoOneStepAtATimeAndSpecialFiresOnItsInterval) {
    SpawnPlayer();
    Run(0.2f);
    auto* custome = player->characterCustome;
    player->FireBullet();
    EXPECT_EQ(Played("fire"), 0) << "only a special player fires";

    player->ActiveItemBullet();
    EXPECT_EQ(player->currentState, PlayerState::BIG);
    FinishResize();
    EXPECT_EQ(custome->head->sprite->name, "skin0_normal_head") << "big looks like normal";
    player->ActiveItemBullet();
    EXPECT_EQ(player->currentState, PlayerState::SPECIAL);
    EXPECT_FALSE(player->isGrowUp) << "no size change to special";
    EXPECT_EQ(custome->head->sprite->name, "skin0_special_head");
    EXPECT_TRUE(player->isSaving);
    EXPECT_FLOAT_EQ(player->timeOutSaving, 0.3f);
    EXPECT_TRUE(player->animatorColor->GetBool("Active"));
    player->ActiveItemBullet();
    EXPECT_EQ(player->currentState, PlayerState::SPECIAL);
    EXPECT_EQ(Played("item"), 3);

    // The first shot is allowed at once, the next only after the interval.
    EXPECT_TRUE(player->CanFireBullet());
    player->FireBullet();
    // No frame passes between the two calls, so the interval cannot have run out and the second
    // shot is dropped.
    player->FireBullet();
    EXPECT_EQ(Played("fire"), 1);
    Run(game::PlayerTemplate::kTimeOutBullet + 0.05f);
    player->FireBullet();
    EXPECT_EQ(Played("fire"), 2);

    // Hurt, the special player is back to the normal set.
    Run(0.5f);
    // A hit may come without a source. It takes a special player straight to normal, not one step
    // back to big. The half second before it outlasts the 0.3 s of safety from the change to
    // special.
    player->TakeDamage(nullptr);
    EXPECT_EQ(player->currentState, PlayerState::NORMAL);
    EXPECT_EQ(custome->head->sprite->name, "skin0_normal_head");
}

TEST_F(CharacterControllerTest, ShieldTurnsHitsAsideWithItsMusicAndColourUntilItEnds) {
    SpawnPlayer();
    // Waits out the safety from the reset, so that it is the shield and not the safety that turns
    // the hit aside.
    Run(1.2f);
    engine::LogCapture log;
    player->ActiveItemShield();
    EXPECT_TRUE(player->isActiveShield);
    EXPECT_TRUE(player->animatorColor->GetBool("Active"));
    // The recording holds all the sounds so far, so the loop looks for one looped start of the
    // clip anywhere in it.
    bool shieldMusic = false;
    for (const auto& e : world.System<engine::AudioSystem>().recording()->events())
        shieldMusic |= e.type == engine::AudioEvent::Type::Play && e.clip == "shield" && e.loop;
    EXPECT_TRUE(shieldMusic);

    // The enemy's part that touched the player sits below its health.
    engine::GameObject* enemy = Enemy(1);
    auto* health = enemy->AddComponent<game::EnemyHealth>();
    health->currentHealth = 25;
    // The hit names the child, so TakeDamage has to look up through its parents to find the
    // health.
    engine::GameObject* part = world.CreateGameObject("Part", &enemy->transform());
    player->TakeDamage(part);
    // The shield hands the hit back: the enemy loses 10 of its 25.
    EXPECT_EQ(health->currentHealth, 15);
    EXPECT_FALSE(player->isDie);
    EXPECT_TRUE(player->bodyCollider->enabled());
    EXPECT_EQ(log.Count("GiveDamage to Player"), 0);

    Run(game::PlayerTemplate::kTimeShield + 0.1f);
    EXPECT_FALSE(player->isActiveShield);
    EXPECT_FALSE(player->animatorColor->GetBool("Active"));
    // The same kind of contact now kills, which shows the protection went with the shield.
    player->TakeDamage(Enemy(1));
    EXPECT_TRUE(player->isDie);
}

TEST_F(CharacterControllerTest, RespawnPutsThePlayerHalfAUnitAboveItsLastSafeStandingPlace) {
    SpawnPlayer(18);
    Run(1.2f);
    Frame([] { SetKey(engine::Key::D, true); });
    float lastOnGround = player->transform().position().x;
    // Stops at -3, well above the -10 where a fall kills, so the player is still active and the
    // safe place can be read in mid-fall.
    for (int i = 0; i < 300 && player->transform().position().y > -3; ++i) {
        Frame();
        if (body->isColidingBottom) lastOnGround = player->transform().position().x;
    }
    Frame([] { SetKey(engine::Key::D, false); });
    const engine::Vec3 safe = body->savePosition;
    // The spawn was at 18, so a value above 19 shows that the safe place moved along with the run.
    EXPECT_GT(safe.x, 19.0f);
    // The safe position needs ground under a point 10 % of the box width from the centre.
    EXPECT_LE(safe.x, 20 + 0.1f * body->boxSize.x + 1e-4f);
    EXPECT_LE(safe.x, lastOnGround + 1e-4f);
    // A small player's centre rests at 0.26: half its 0.5 box plus the 0.01 skin. The lift of 0.5
    // makes 0.76.
    EXPECT_NEAR(safe.y, 0.26f + 0.5f, 1e-4f);

    player->RespawnFromSavePoint();
    EXPECT_EQ(player->transform().position(), safe);
    EXPECT_TRUE(player->isSaving);
    EXPECT_FLOAT_EQ(player->timeOutSaving, 1);
}

// Two separate switches are checked: enabled follows the rise and fall, while the tag shows
// whether a hit has hidden the box.
TEST_F(CharacterControllerTest, HeadBoxIsOnOnlyWhileRisingAndAHitHidesItForATenthOfASecond) {
    SpawnPlayer();
    Run(0.5f);
    EXPECT_FALSE(player->headBox->enabled());
    body->StartJump();
    Run(0.1f);
    EXPECT_TRUE(player->headBox->enabled());
    player->HideHeadBox();
    EXPECT_EQ(player->headBox->gameObject().tag, "Disable");
    // Just over the tenth of a second, so the tag must be back.
    Run(0.12f);
    EXPECT_EQ(player->headBox->gameObject().tag, "Enable");
    Run(0.8f);
    EXPECT_FALSE(player->headBox->enabled()) << "falling";
}

TEST_F(CharacterControllerTest, StompBounceLeavesOneAirJumpUnlessDyingOrScripted) {
    SpawnPlayer();
    Run(0.5f);
    player->OnStompEnemy();
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, game::PlayerTemplate::kJumpSpeed * 0.6f);
    EXPECT_EQ(body->numberJumpLeft, 1);
    // Long enough to land, which brings the vertical speed to 0. The last check can then tell a
    // refused bounce from one left over.
    Run(1.5f);
    player->isAutoMove = true;
    player->OnStompEnemy();
    EXPECT_FLOAT_EQ(body->vectorSpeed.y, 0);
}

}  // namespace
}  // namespace player_test
