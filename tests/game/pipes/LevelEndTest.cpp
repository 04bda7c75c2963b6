// The level-end run (pole, its foot, the finish point), the level it leads to, and the two
// gadgets: the spring and the finish point's flag.
#include <vector>

#include "PipesTestScene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/DataManager.h"
#include "game/items/FinishPointController.h"
#include "game/items/SpringController.h"
#include "game/player/CharacterAutoMove.h"
#include "game/templates/GadgetTemplates.h"

namespace pipes_test {
namespace {

using game::CharacterAutoMove;
using game::FinishPointController;

// In these cases the second number counts up to 4 and then rolls over to the next first number:
// 1_3 gives 1_4, and 1_4 gives 2_1. A second number already past 4 rolls over too, so 3_9 gives
// 4_1, and 8_4 has nowhere further to go and gives itself.
TEST(AdvanceRule, TheNextLevelIdentifier) {
    const std::pair<const char*, const char*> cases[] = {
        {"1_1", "1_2"}, {"1_3", "1_4"}, {"1_4", "2_1"}, {"7_4", "8_1"},
        {"8_3", "8_4"}, {"8_4", "8_4"}, {"3_9", "4_1"},
    };
    // value_or turns an empty result into "none", so a refused identifier shows up as a plain
    // mismatch with the expected level.
    for (auto [from, to] : cases)
        EXPECT_EQ(CharacterAutoMove::NextLevel(from).value_or("none"), to) << from;
    // A usable identifier is two numbers joined by one underscore. Each of these breaks that: no
    // underscore, nothing at all, a missing half on either side, a letter for a number, or a third
    // part.
    for (const char* bad : {"1bonus", "", "1_", "_2", "a_1", "1_2_3"})
        EXPECT_FALSE(CharacterAutoMove::NextLevel(bad).has_value()) << bad;
}

// Looks through the direct children of the finish point, takes the first one with this name and
// returns its collider. Callers dereference the result at once, so the name must be that of an
// existing part.
engine::Collider2D* Part(FinishPointController* finish, const char* name) {
    for (engine::Transform* child : finish->transform().children())
        if (child->gameObject().name() == name)
            return child->gameObject().GetComponent<engine::Collider2D>();
    return nullptr;
}

class LevelEnd : public GameScenes {
protected:
    FinishPointController* Finish() { return world.FindObjectOfType<FinishPointController>(); }
    CharacterAutoMove* AutoMove() { return Player()->GetComponent<CharacterAutoMove>(); }
    // Compares the whole text of a line, so "Pole" does not match "EndPole". It returns the first
    // match, which makes two results comparable as an order of events; -1 means that no such line
    // was logged.
    int LogIndex(const char* text) const {
        const auto& lines = log.Lines();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].text == text) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LevelEnd, RunningIntoThePoleSlidesWalksOnAndFinishesInThatOrder) {
    Play("9_3");
    FinishPointController* finish = Finish();
    ASSERT_NE(finish, nullptr);
    // Jumped at from high up, as at the end of a staircase.
    const engine::Vec3 pole = Part(finish, "Pole")->transform().position();
    // The z term cancels the pole's own depth, so the player ends at z = -5 whatever the pole's z
    // is: with a pole at z = 1 the offset is -6, and 1 - 6 = -5.
    Player()->transform().SetPosition(pole + engine::Vec3{-0.6f, 1.5f, -5 - pole.z});
    Hold(engine::Key::D, true);
    // isAutoMove is the sign that the pole took over from the keys. The checks that follow
    // describe the slide and have to run before the wait for the foot, because the foot changes
    // both the direction and the block.
    ASSERT_TRUE(Until([&] { return Player()->isAutoMove; }, 5));
    EXPECT_TRUE(game::GamePlayController::Instance()->isLevelWon) << "the clock stands";
    EXPECT_TRUE(finish->isActive);
    EXPECT_FLOAT_EQ(Body()->gravityScale, 0.4f);
    EXPECT_EQ(Body()->direction, 0);
    EXPECT_TRUE(finish->block->activeSelf()) << "the wall stays until the foot";
    // At the foot the wall goes and the direction becomes 1, so the player walks on to the finish
    // point without help from the keys.
    ASSERT_TRUE(Until([&] { return AutoMove()->isTouchEnd; }, 5));
    EXPECT_FALSE(finish->block->activeSelf());
    EXPECT_EQ(Body()->direction, 1);
    ASSERT_TRUE(Until([&] { return AutoMove()->isTouchFinish; }, 5));
    EXPECT_EQ(Body()->vectorSpeed.x, 0);
    EXPECT_LT(LogIndex("Pole"), LogIndex("EndPole"));
    EXPECT_LT(LogIndex("EndPole"), LogIndex("Finish"));
    EXPECT_EQ(log.Count("Pole"), 2) << "once each: Pole, EndPole";
    // The level played is 9_3, and the rule tested above advances it to 9_4. The same identifier
    // goes into Context::pipeString, but isOutPipe stays false, unlike after a trip through a pipe
    // to a hidden level, where it is set.
    EXPECT_EQ(SavedWorld(), "9_4");
    EXPECT_EQ(game::DataManager::NumberWin(), 1);
    EXPECT_FALSE(game::Context::isOutPipe);
    EXPECT_EQ(game::Context::pipeString, "9_4");
    EXPECT_TRUE(engine::Settings::HasKey("hasPlayGame"));
}

// Touches out of order do nothing: the finish before the foot, the foot before the pole, and
// the pole while a pipe (or anything else) already moves the player.
TEST_F(LevelEnd, TouchesOutOfOrderAreIgnored) {
    Play("9_3");
    CharacterAutoMove* run = AutoMove();
    FinishPointController* finish = Finish();
    // The trigger handlers are called directly with the parts' colliders, so the test fixes the
    // order of touches itself and does not depend on where the player stands.
    run->OnTriggerEnter2D(*Part(finish, "FinishPoint"));
    run->OnTriggerEnter2D(*Part(finish, "EndPole"));
    EXPECT_FALSE(run->isTouchFinish);
    EXPECT_FALSE(run->isTouchEnd);
    Player()->isAutoMove = true;
    run->OnTriggerEnter2D(*Part(finish, "Pole"));
    EXPECT_FALSE(finish->isActive);
    EXPECT_EQ(LogIndex("Pole"), -1);
    // The stay handler is tried as well as the enter handler, since a player can already be inside
    // the finish point's trigger; it must keep to the same order.
    run->OnTriggerStay2D(*Part(finish, "FinishPoint"));
    EXPECT_FALSE(run->isTouchFinish) << "the foot has not been reached";
    EXPECT_EQ(SavedWorld(), "");
}

// The name of this level has no pair of numbers to advance, so the next level has to come from the
// exit pipe. Both the saved world and the one in memory must agree on it.
TEST_F(LevelEnd, AHiddenLevelGoesOnFromTheLevelItsExitPipeNames) {
    Play("secret");
    Hold(engine::Key::D, true);
    ASSERT_TRUE(Until([&] { return AutoMove()->isTouchFinish; }, 10));
    EXPECT_EQ(SavedWorld(), "2_2");
    EXPECT_EQ(game::GameData::world, "2_2");
}

TEST_F(LevelEnd, TheFlagSlidesForItsTimeAndAPoleGrabbedAgainRestartsFromWhereItIs) {
    Play("9_3");
    FinishPointController* finish = Finish();
    const engine::Vec3 top = finish->flag->position();
    finish->Active();
    Seconds(0.5f);
    EXPECT_NEAR(finish->flag->position().y, top.y - 0.5f * game::GadgetTemplates::kFlagSpeed,
                0.02f);
    // The second call starts the time afresh but keeps the flag's position. The total drop is
    // therefore half a second plus a full kTimeMoveFlag of travel; a flag put back to the top
    // would fall short by the first half second.
    finish->Active();
    Seconds(3);
    const float slid =
        (0.5f + game::GadgetTemplates::kTimeMoveFlag) * game::GadgetTemplates::kFlagSpeed;
    EXPECT_NEAR(finish->flag->position().y, top.y - slid, 0.08f);
    EXPECT_NEAR(finish->flag->position().x, top.x, 1e-5f);
}

TEST_F(LevelEnd, TheSpringThrowsThePlayerUpAtOneAndAHalfJumpSpeeds) {
    Play("9_2");
    auto* spring = world.FindObjectOfType<game::SpringController>();
    ASSERT_NE(spring, nullptr);
    const float ground = Player()->transform().position().y;
    Hold(engine::Key::D, true);
    // The spring stores the body it caught in objectController, and its box is switched off while
    // it works, which the checks below read before the throw.
    ASSERT_TRUE(Until([&] { return spring->objectController != nullptr; }, 3));
    Hold(engine::Key::D, false);
    EXPECT_EQ(spring->objectController, Body());
    EXPECT_FALSE(spring->box->enabled());
    float fastest = 0, highest = ground;
    // The throw speed lasts a moment before gravity eats into it, so speed and height are sampled
    // after every frame and the largest values kept.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        fastest = std::max(fastest, Body()->vectorSpeed.y);
        highest = std::max(highest, Player()->transform().position().y);
    }
    EXPECT_NEAR(fastest, 1.5f * Body()->jumpSpeed, 1e-3f);
    EXPECT_TRUE(spring->box->enabled()) << "open for half a second only";
    EXPECT_GT(highest, ground + 4) << "a plain jump reaches about 2.4";
}

TEST_F(LevelEnd, ASpringTouchedByABodilessPlayerColliderLaunchesNothing) {
    Play("9_2");
    auto* spring = world.FindObjectOfType<game::SpringController>();
    engine::GameObject* ghost = world.CreateGameObject("Ghost");
    ghost->layer = game::GameLayers::Player;
    auto* box = ghost->AddComponent<engine::BoxCollider2D>();
    // The ghost is on the player's layer but carries just a collider, so the layer check alone
    // would accept it. With no body to store, objectController stays null, and PumpUp must then
    // cope with null and leave the real player's speed alone.
    spring->OnTriggerEnter2D(*box);
    EXPECT_EQ(spring->objectController, nullptr);
    const float before = Body()->vectorSpeed.y;
    spring->PumpUp();
    EXPECT_EQ(Body()->vectorSpeed.y, before);
}

}  // namespace
}  // namespace pipes_test
