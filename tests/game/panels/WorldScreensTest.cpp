/*
 * Drives the start panel and the world-end screen inside a built game scene and checks what their
 * buttons change: the values held in GameData, the saved ones read through DataManager, the game
 * clock and the next scene to load. A test that needs a certain level sets GameData::world before
 * it builds the scene. The world-end tests then let the message type to its end and press OK,
 * while the last ones let the level clock run down or call the time-out directly to see which
 * panels may open.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsTestScene.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/templates/ItemTemplates.h"

namespace game {
namespace {

using engine::Time;
using panels_test::VideoOutcome;

struct WorldScreensTest : panels_test::PanelScene {
    // Takes the world-end screen on map `map` to its OK button; returns the seconds it typed.
    float TypeOut(const std::string& map) {
        mapLoader->mapName = map;
        gui->panelEndWorld->SetActive(true);
        float seconds = 0;
        // The cap of 1000 frames lets a message that never finishes fail the checks after it
        // instead of hanging the test. OK must stay hidden on each frame before isFinish is set.
        for (int frame = 0; frame < 1000 && !EndWorld()->isFinish; ++frame) {
            EXPECT_FALSE(EndWorld()->buttonOk->gameObject().activeSelf());
            Frame();
            seconds += kDt;
        }
        return seconds;
    }
};

TEST_F(WorldScreensTest, ContinueStartsPlayAtOnceForHiddenLevelsTheFirstLevelAndPipeExits) {
    struct Case {
        const char* world;
        bool outPipe;
    };
    // Each case has one reason to start at once: a hidden level, the first level, and 1_3, which
    // is neither of these but is entered from a pipe.
    for (Case c : {Case{"1bonus", false}, Case{"1_1", false}, Case{"1_3", true}}) {
        GameData::world = c.world;
        Build();
        mapLoader->isOutPipe = c.outPipe;
        ui.panelStartWorld->buttonContinue->onClick();
        EXPECT_FALSE(Shown(&ui.panelStartWorld->gameObject()));
        EXPECT_EQ(Time::timeScale, 1) << c.world;
        // One second of play takes the level timer to 299, which shows that the clock really runs
        // and not just that the panel closed.
        Run(1);
        EXPECT_NEAR(play->timePlay, 299, 0.05) << "the timer runs in " << c.world;
        // A fresh scene for the next case, so that no panel or timer state carries over into its
        // Build.
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(WorldScreensTest, StartPanelHomeResetAndFreeCoins) {
    GameData::coin = 20;
    GameData::world = "1_3";
    BuildWithAds();
    PanelStartWorld* start = ui.panelStartWorld;
    for (engine::Button* button : {start->buttonHome, start->buttonReset, start->buttonFreeCoin})
        EXPECT_TRUE(button->interactable) << button->gameObject().name();

    Click(start->buttonFreeCoin);
    ConfirmPopup* popup = ConfirmPopup::_instance.Get();
    ASSERT_NE(popup, nullptr);
    // The prize varies, so it is taken from the change in coins: from 20, a total of 70 to 169
    // passes. It is already added and saved here, before Claim is pressed.
    const int won = GameData::coin - 20;
    EXPECT_GE(won, 50);
    EXPECT_LE(won, 149);
    EXPECT_EQ(DataManager::Coin(), GameData::coin);
    EXPECT_EQ(popup->textTitle->text, "Congratulation");
    EXPECT_EQ(popup->message(), "You got " + std::to_string(won) + " coins");
    EXPECT_EQ(popup->textYes->text, "Claim");
    popup->OnClickYes();
    Click(start->buttonFreeCoin);
    EXPECT_EQ(sdk->rewardedUnit.shows, 1) << "the next one waits 90 s of game time";

    Click(start->buttonReset);
    ASSERT_TRUE(popup->gameObject().activeInHierarchy());
    EXPECT_EQ(popup->textTitle->text, "Reset Data");
    EXPECT_EQ(popup->message(), "Your game will be reset. Are you sure?");
    // Answering No must leave everything as it was, with no scene queued; the same button is then
    // pressed again and answered Yes.
    popup->OnClickNo();
    EXPECT_EQ(DataManager::World(), "1_1") << "nothing was saved for this level yet";
    EXPECT_TRUE(LoadingSceneManager::sceneToLoad.empty());
    Click(start->buttonReset);
    popup->OnClickYes();
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(DataManager::Life(), 5);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
}

TEST_F(WorldScreensTest, FreeCoinsWaitNinetySecondsOfGameTime) {
    BuildWithAds();
    PanelStartWorld* start = ui.panelStartWorld;
    Click(start->buttonFreeCoin);
    ConfirmPopup::_instance->OnClickYes();
    EXPECT_FLOAT_EQ(Context::nextTimeFreeCoin, static_cast<float>(Time::time) + 90);
    Run(100);  // the start panel holds the world still: the game clock does not move
    Click(start->buttonFreeCoin);
    EXPECT_EQ(sdk->rewardedUnit.shows, 1);
    // With the clock running, 91 seconds pass the 90-second deadline. The scale goes back to 0 so
    // that the second click happens under the same held world as the first.
    Time::timeScale = 1;
    Run(91);
    Time::timeScale = 0;
    Click(start->buttonFreeCoin);
    EXPECT_EQ(sdk->rewardedUnit.shows, 2);
}

TEST_F(WorldScreensTest, TheWorldEndMessageTypesInFourSecondsThenGoesOnToTheNextWorld) {
    GameData::world = "3_4";
    DataManager::SetNumberWin(6);
    BuildAndPlay();
    // Sound counts add up over the scene, so the typing is measured as a difference from this one.
    const int typed = Played("type");
    const float seconds = TypeOut("level3_4");
    PanelEndWorld* end = EndWorld();
    EXPECT_EQ(end->textMessage->text, "HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE");
    EXPECT_EQ(end->message.size(), 40u);
    // One sound for each of the 40 characters; over 4 seconds that is a character every 0.1 s.
    EXPECT_EQ(Played("type") - typed, 40);
    EXPECT_NEAR(seconds, 4.0f, 0.05f);
    EXPECT_TRUE(end->buttonOk->gameObject().activeSelf());
    end->buttonOk->onClick();
    EXPECT_EQ(GameData::world, "4_1");
    EXPECT_EQ(DataManager::World(), "4_1");
    EXPECT_EQ(DataManager::NumberWin(), 7);
    EXPECT_FALSE(Shown(end));
    EXPECT_TRUE(Shown(Wheel())) << "on through the bonus wheel";
}

TEST_F(WorldScreensTest, TheKeyOfTheLastWorldEndsTheGameWithoutChangingTheLevel) {
    GameData::world = "8_4";
    // Saves 8_4 first, so that the check after OK can tell a kept level from one that was never
    // saved.
    GameData::SaveData();
    BuildAndPlay();
    TypeOut("level8_4");
    PanelEndWorld* end = EndWorld();
    EXPECT_TRUE(end->isEndGame);
    EXPECT_EQ(end->textMessage->text, "I SURRENDER! YOU WIN");
    // Changes only the value in memory; the saved total can match it later only if OK saves the
    // coins.
    GameData::coin += 12;  // picked up in the castle
    end->buttonOk->onClick();
    EXPECT_EQ(GameData::world, "8_4");
    EXPECT_EQ(DataManager::World(), "8_4");
    EXPECT_EQ(DataManager::Coin(), GameData::coin) << "the castle's coins are not lost";
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    EXPECT_TRUE(Sent("complete_game"));
    EXPECT_FALSE(Shown(Wheel()));
}

// A player who reads the world-end message slowly is not killed by the clock: once the key is
// taken the timer stands, and no time-out or continue offer opens over the screen.
TEST_F(WorldScreensTest, TakingTheKeyOpensTheWorldEndScreenAndStopsTheClock) {
    GameData::world = "2_4";
    BuildAndPlay();
    // Less than the ten seconds run below, so a clock that still ticked would reach zero and open
    // the time-out.
    play->timePlay = 2;
    engine::GameObject* key = world.Instantiate(ItemTemplates::ItemKey());
    // Just to the player's right, so holding D for at most 60 frames walks into it.
    key->transform().SetPosition(player->transform().position() + engine::Vec3{0.6f, 0, 0});
    for (int frame = 0; frame < 60 && !Shown(EndWorld()); ++frame)
        Frame([] { engine::Input::SimulateKey(engine::Key::D, true); });
    // Releases D, so the wait that follows runs without held input.
    Frame([] { engine::Input::SimulateKey(engine::Key::D, false); });
    ASSERT_TRUE(Shown(EndWorld()));
    EXPECT_TRUE(player->isAutoMove);
    EXPECT_TRUE(player->isSaving);
    EXPECT_TRUE(play->isLevelWon);
    const float left = play->timePlay;
    EXPECT_GT(left, 0);
    Run(10);
    // Compared exactly: not even one frame may be taken off the clock.
    EXPECT_EQ(play->timePlay, left);
    EXPECT_FALSE(play->isEndGame);
    EXPECT_FALSE(Shown(gui->panelTimeOut));
    EXPECT_FALSE(Shown(Continue()));
    EXPECT_EQ(gui->continueRequests, 0);
    EXPECT_TRUE(Shown(EndWorld()));
}

// Whatever brings the clock to zero, a time-out never opens over a panel of a won level.
TEST_F(WorldScreensTest, ATimeOutNeverOpensOverALevelEndPanel) {
    BuildAndPlay();
    for (engine::GameObject* panel :
         {gui->panelEndWorld, gui->panelFreeCoin, gui->panelCompleteWorld, gui->panelRate}) {
        SCOPED_TRACE(panel->name());
        panel->SetActive(true);
        // Called directly, so the guard is tested apart from whatever stops the clock in a won
        // level.
        gui->TimeOut();
        // The same two seconds are enough for the continue offer to appear at the end of this
        // test, so a late opening would be seen here too.
        Run(2);
        EXPECT_FALSE(Shown(gui->panelTimeOut));
        EXPECT_FALSE(Shown(Continue()));
        EXPECT_EQ(gui->continueRequests, 0);
        EXPECT_TRUE(panel->activeSelf());
        // Closed again so that each panel is tested alone and none is left open for the final
        // time-out.
        panel->SetActive(false);
    }
    // Without one the time-out goes on to the continue offer as ever.
    engine::Time::timeScale = 1;
    play->timePlay = 0.05f;
    Run(2);
    EXPECT_TRUE(Shown(Continue()));
}

TEST_F(WorldScreensTest, WorldNumberOfAMapName) {
    // The world is the whole number between "level" and the underscore, so 12_1 gives 12 and not
    // 1. A name without that form gives 0, even "level1bonus", which does hold a digit.
    EXPECT_EQ(PanelEndWorld::WorldOfMap("level3_4"), 3);
    EXPECT_EQ(PanelEndWorld::WorldOfMap("level8_4"), 8);
    EXPECT_EQ(PanelEndWorld::WorldOfMap("level12_1"), 12);
    EXPECT_EQ(PanelEndWorld::WorldOfMap("level1bonus"), 0);
    EXPECT_EQ(PanelEndWorld::WorldOfMap(""), 0);
}

}  // namespace
}  // namespace game
