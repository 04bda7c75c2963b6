// Pipes: where the map puts them, what their properties make of them, the travel through them and
// the scene reloads that carry the player between a numbered level and a hidden one.
#include <simdjson.h>

#include "PipesTestScene.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/core/DataManager.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelPause.h"
#include "game/level/PipeController.h"
#include "game/player/CharacterPipeController.h"
#include "game/services/LoadingSceneManager.h"
#include "game/templates/PipeTemplate.h"

namespace pipes_test {
namespace {

using engine::Vec3;
using game::PipeController;

// Compares axis by axis, so a failure names the axis that is off. The tight default suits fixed
// placements; checks in the middle of a travel pass a wider tolerance, because they depend on
// where a frame happens to end.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(GameScenes, PipesSitAtTheCentreOfTheirRectangleAndReadTheirProperties) {
    Play("9_1");
    const auto& pipes = Loader()->listPipe;
    // The size check is fatal because the pipes are picked by index below, in the order in which
    // the loader lists them.
    ASSERT_EQ(pipes.size(), 4u);
    PipeController* entry = pipes[0];
    ExpectNear(entry->transform().position(), Origin() + Vec3{6.16f, -5.04f, 0});
    EXPECT_TRUE(entry->isComeIn);
    EXPECT_EQ(entry->level, "level9bonus");
    EXPECT_FLOAT_EQ(entry->width, 1.12f);
    EXPECT_FLOAT_EQ(entry->box->size().y, 1.12f);
    EXPECT_TRUE(entry->arrow->gameObject().activeSelf());
    PipeController* exit = pipes[2];
    EXPECT_FALSE(exit->isComeIn);
    EXPECT_EQ(exit->level, "level9zzz");
    EXPECT_FALSE(exit->arrow->gameObject().activeSelf());
}

// SetData on its own: the last property entry decides "Ngang"; sizes are whole pixels.
TEST_F(GameScenes, LevelThenNgangIsHorizontalAndTheOtherOrderIsNot) {
    struct Case {
        const char* json;
        bool comeIn, horizontal;
        const char* level;
        float width, height, arrowZ;
    };
    // The prefix of the Level value decides isComeIn and is cut off the stored name:
    // "toi_level1bonus" gives true and "level1bonus", "ra_level1_2" gives false and "level1_2". A
    // Level entry after Ngang clears the horizontal flag again. Sizes may be numbers or strings
    // and lose their fraction before they are scaled by 0.01: "112.9" becomes 112 and then 1.12.
    // Without properties even the given 300 by 300 is ignored.
    const Case cases[] = {
        {R"({"width":56,"height":112,"properties":[{"name":"Level","value":"toi_level1bonus"},
            {"name":"Ngang","value":true}]})",
         true, true, "level1bonus", 0.56f, 1.12f, 90},
        {R"({"width":56,"height":112,"properties":[{"name":"Ngang","value":true},
            {"name":"Level","value":"toi_level1bonus"}]})",
         true, false, "level1bonus", 0.56f, 1.12f, 0},
        {R"({"width":"112.9","height":56.5,"properties":[{"name":"Level","value":"ra_level1_2"}]})",
         false, false, "level1_2", 1.12f, 0.56f, 0},
        // No properties: the template's trigger and no level.
        {R"({"width":300,"height":300})", false, false, "", 1.12f, 0.56f, 0},
    };
    simdjson::dom::parser parser;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new pipe for each case keeps values from leaking over; the last case in particular
        // expects the template's own size, not the one set before it.
        engine::GameObject* object = world.Instantiate(game::PipeTemplate());
        auto* pipe = object->GetComponent<PipeController>();
        // The parsed document belongs to the parser and is replaced by the next parse, so what the
        // pipe needs later has to be taken from it during this call.
        pipe->SetData(parser.parse(std::string(c.json)).get_object().value());
        EXPECT_EQ(pipe->isComeIn, c.comeIn);
        EXPECT_EQ(pipe->isHorizontal, c.horizontal);
        EXPECT_EQ(pipe->level, c.level);
        EXPECT_EQ(pipe->arrow->gameObject().activeSelf(), c.comeIn);
        EXPECT_FLOAT_EQ(pipe->arrow->localEulerAngles().z, c.arrowZ);
        EXPECT_FLOAT_EQ(pipe->box->size().x, c.width);
        EXPECT_FLOAT_EQ(pipe->box->size().y, c.height);
    }
}

// Down the pipe into the hidden level, out at its later matching exit, and back again.
TEST_F(GameScenes, APipeToAHiddenLevelReloadsAtItsExitAndTheWayBackReloadsAgain) {
    Play("9_1");
    PipeController* entry = Loader()->listPipe[0];
    // The travel runs 10 units away from the pipe in z, so the expected positions start from this
    // shifted point.
    const Vec3 start = entry->transform().position() + Vec3{0, 0, 10};
    entry->ComeIn(Player());
    EXPECT_TRUE(Player()->isAutoMove);
    EXPECT_TRUE(Player()->isSaving);
    // The travel covers 2 units in 1.5 s at an even pace. After 0.75 s that is 1 unit, and after
    // 1.45 s it is 2 * 1.45 / 1.5 = 1.9333.
    Seconds(0.75f);
    ExpectNear(Player()->transform().position(), start + Vec3{0, -1, 0}, 0.02f);
    Seconds(0.7f);
    ExpectNear(Player()->transform().position(), start + Vec3{0, -1.9333f, 0}, 0.03f);
    EXPECT_EQ(SavedWorld(), "") << "nothing is saved until the travel ends";
    Seconds(0.1f);  // the travel ends; the scene goes at the end of that frame
    EXPECT_TRUE(game::Context::isOutPipe);
    // pipeString holds the level being left, not the target, because the next scene uses it to
    // find the exit meant for players from there.
    EXPECT_EQ(game::Context::pipeString, "level9_1");
    EXPECT_EQ(SavedWorld(), "9bonus");
    // Entering a hidden level is no win, in contrast to the warp between numbered levels tested
    // further down.
    EXPECT_EQ(game::DataManager::NumberWin(), 0);

    ASSERT_TRUE(UntilGameSceneReloaded());
    EXPECT_EQ(Loader()->GetMapName(), "level9bonus");
    EXPECT_TRUE(Loader()->isOutPipe);
    // The pipes are fetched again through Loader(), as entry belonged to the scene that was
    // replaced.
    PipeController* later = Loader()->listPipe[1];
    const engine::Vec2 half = Player()->bodyCollider->bounds().Size() * 0.5f;
    // The player's left edge lines up with the centre of the pipe and the feet are 0.28 above it,
    // hence the half sizes added to x and y. The z terms cancel the pipe's depth and leave -5.
    ExpectNear(Player()->transform().position(),
               later->transform().position() + Vec3{half.x, 0.28f + half.y, 0} +
                   Vec3{0, 0, -5 - later->transform().position().z});
    EXPECT_TRUE(Player()->characterPipeController->isOut);
    EXPECT_EQ(Player()->characterPipeController->pipeString, "level9_1");

    StartGame();
    PipeController* back = Loader()->listPipe[2];
    ASSERT_TRUE(back->isHorizontal);
    back->ComeIn(Player());
    // A horizontal pipe moves the player along x instead of down: 1.5 to the right and slightly
    // lower, at the same z shift of 10.
    ExpectNear(back->endPos, back->transform().position() + Vec3{1.5f, -0.18f, 10});
    Seconds(1.6f);
    EXPECT_EQ(SavedWorld(), "9_1");
    // The way back overwrites the context with the hidden level's name. 9_1 is then searched for
    // an exit with that name, and as none matches, the loader's isOutPipe is false.
    EXPECT_EQ(game::Context::pipeString, "level9bonus");
    ASSERT_TRUE(UntilGameSceneReloaded());
    EXPECT_EQ(Loader()->GetMapName(), "level9_1");
    EXPECT_FALSE(Loader()->isOutPipe) << "9_1 has no exit for players from the hidden level";
}

TEST_F(GameScenes, AWarpBetweenNumberedLevelsCountsAsAWinAndGoesOnToItsTarget) {
    Play("9_1");
    Loader()->listPipe[3]->ComeIn(Player());
    // This outlasts the 1.5 s of travel, so the win is counted and the target saved. The scene is
    // not expected to change by itself here, which is why the load follows as a separate step.
    Seconds(1.6f);
    EXPECT_EQ(game::DataManager::NumberWin(), 1);
    EXPECT_EQ(SavedWorld(), "9_3");
    EXPECT_EQ(game::Context::pipeString, "level9_1");
    // The completion panels lead on to the saved level; the next load places the player at the
    // target's exit for players from 9_1.
    game::LoadingSceneManager::LoadScene("MainGame");
    ASSERT_TRUE(UntilGameSceneReloaded());
    EXPECT_EQ(Loader()->GetMapName(), "level9_3");
    EXPECT_TRUE(Loader()->isOutPipe);
}

TEST_F(GameScenes, ExitPipesAPipeInUseAndUnknownTargetsTakeNobody) {
    Play("9_1");
    Loader()->listPipe[2]->ComeIn(Player());
    EXPECT_FALSE(Player()->isAutoMove) << "exit pipe";
    PipeController* entry = Loader()->listPipe[0];
    // Overwriting the name on a working entry pipe leaves the unknown target as the one reason to
    // refuse, and the log must name it.
    entry->level = "levelnowhere";
    entry->ComeIn(Player());
    EXPECT_FALSE(Player()->isAutoMove) << "a target the catalogue lacks";
    EXPECT_TRUE(log.Contains("levelnowhere"));
    Loader()->listPipe[3]->ComeIn(Player());
    Frames(10);
    // The first call has set the player moving, so this one must be ignored. The wait after it is
    // long enough for a second travel to end as well, and that would show as a second win.
    Loader()->listPipe[3]->ComeIn(Player());  // the pipe button again, mid-way
    Seconds(2);
    EXPECT_EQ(game::DataManager::NumberWin(), 1) << "one warp, one win";
}

// The button shows while the player stands on an entry pipe, not in the air, not elsewhere and
// never at an exit pipe.
TEST_F(GameScenes, ThePipeButtonShowsOnlyWhileStandingAtAnEntryPipe) {
    // The scene is loaded by hand and StartGame() comes later, so that the button can be checked
    // while the start panel is still up.
    game::GameData::world = "9_1";
    world.scenes().LoadSceneImmediate("MainGame");
    Frames(2);
    engine::Button* pipeButton = game::GUIManager::Instance()->buttonPipe;
    engine::GameObject& button = pipeButton->gameObject();
    EXPECT_FALSE(button.activeSelf()) << "not over the start panel";
    StartGame();
    auto* detector = Player()->characterPipeController;
    PipeController* entry = Loader()->listPipe[1];
    EXPECT_FALSE(button.activeSelf());
    Hold(engine::Key::D, true);
    // pipeController is the pipe the player is currently at, or null. The key is released as soon
    // as it is the wanted one, so that the player comes to rest there.
    ASSERT_TRUE(Until([&] { return detector->pipeController == entry; }, 3));
    Hold(engine::Key::D, false);
    Frames(2);
    EXPECT_TRUE(button.activeSelf());
    // The arrow points the way in: down into a floor pipe, right into a wall pipe.
    engine::Transform& arrow = pipeButton->targetGraphic->transform();
    EXPECT_EQ(arrow.localEulerAngles().z, 0);
    // The flag is changed on the pipe the player already stands on, so the arrow has to follow the
    // pipe's state from frame to frame and not just at the moment of arrival.
    entry->isHorizontal = true;
    Frames(1);
    EXPECT_EQ(arrow.localEulerAngles().z, 90);
    entry->isHorizontal = false;
    Frames(1);
    EXPECT_EQ(arrow.localEulerAngles().z, 0);
    // A panel over play hides it.
    game::GUIManager::Instance()->OnClickPause();
    // Each change of state is given a frame before the button is read, since it is brought up to
    // date as frames run.
    Frames(1);
    EXPECT_FALSE(button.activeSelf()) << "paused";
    game::GUIManager::Instance()->panelPause->OnClickResume();
    Frames(1);
    EXPECT_TRUE(button.activeSelf());
    Hold(engine::Key::Space, true);
    Frames(2);
    Hold(engine::Key::Space, false);
    EXPECT_FALSE(button.activeSelf()) << "jumping";
    // Touching the ground is what brings the button back, without leaving the pipe and walking
    // onto it again.
    ASSERT_TRUE(Until([&] { return Body()->isColidingBottom; }, 3));
    Frames(1);
    EXPECT_TRUE(button.activeSelf()) << "landed on it again";
    Hold(engine::Key::D, true);
    ASSERT_TRUE(Until([&] { return detector->pipeController == nullptr; }, 3));
    EXPECT_FALSE(button.activeSelf()) << "walked away";
    // The detector also takes hold of exit pipes, so a pipe being present is not enough to show
    // the button; the pipe must also be one to enter.
    ASSERT_TRUE(Until([&] { return detector->pipeController == Loader()->listPipe[2]; }, 3));
    Hold(engine::Key::D, false);
    Frames(5);
    EXPECT_FALSE(button.activeSelf()) << "an exit pipe";
}

}  // namespace
}  // namespace pipes_test
