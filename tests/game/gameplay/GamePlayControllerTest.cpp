/*
 * Runs the controller's rules on a small built scene: the HUD, the level clock, time-outs, deaths,
 * revives, the end of the game and the boost offer. Scene tests call Build, which leaves time
 * frozen on the start panel, and then either StartPlay or the panel's own button before play can
 * move. After that they run time or call the controller directly. GameData holds the values of the
 * running game and Settings the saved ones, so several tests compare the two to see what was
 * written and when.
 */
#include "game/gameplay/GamePlayController.h"

#include <gtest/gtest.h>

#include "GameplayTestScene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelStartWorld.h"

namespace game {
namespace {

using engine::Time;

struct GamePlayControllerTest : gameplay_test::GameScene {};

TEST_F(GamePlayControllerTest, HudTextsNameTheLevelAndCountCoinsAndLives) {
    struct Case {
        const char* world;
        const char* title;
    };
    // The first two names turn into numbered titles by swapping the underscore for a dash; the
    // bonus level has a fixed title without a number.
    for (Case c :
         {Case{"1_2", "World 1-2"}, Case{"3_4", "World 3-4"}, Case{"1bonus", "Hidden World"}})
        EXPECT_EQ(GamePlayController::WorldTitle(c.world), c.title) << c.world;

    // Set before Build, as the texts are read right after it. The life count is left at the 5 that
    // loading a fresh settings file gives.
    GameData::world = "1_2";
    GameData::coin = 7;
    Build();
    EXPECT_EQ(play->textWorld->text, "World 1-2");
    EXPECT_EQ(play->textCoin->text, "x7");
    EXPECT_EQ(play->textLive->text, "x5");
    EXPECT_EQ(play->textTime->text, "Time: 300");

    // No frame runs between the pickups and the checks, so both calls must refresh their texts
    // themselves: 7 + 1 coins and 5 + 1 lives.
    play->GotCoin();
    play->GotLife();
    EXPECT_EQ(play->textCoin->text, "x8");
    EXPECT_EQ(play->textLive->text, "x6");
    // Counts from the fixture's 0, apart from the total of 8.
    EXPECT_EQ(Context::coinCollect, 1);
    EXPECT_EQ(engine::Settings::GetInt("Coin", 0), 0) << "pickups stay in memory until a save";
}

TEST_F(GamePlayControllerTest, StartPanelHoldsTheFrozenLevelUntilContinue) {
    Build();
    PanelStartWorld* start = ui.panelStartWorld;
    ASSERT_TRUE(Shown(&start->gameObject()));
    EXPECT_EQ(start->textWorld->text, "World 1-1");
    EXPECT_EQ(start->textLife->text, "x 5");
    EXPECT_NE(start->iconHead->sprite, nullptr);
    EXPECT_TRUE(start->buttonShop->interactable) << "the start shop";
    // Time scale is still 0 here, so two seconds of frames must take nothing off the 300.
    Run(2);
    EXPECT_EQ(play->timePlay, 300) << "the timer stands still on the start panel";

    // Goes through the button's handler, not StartPlay, because StartPlay sets the time scale
    // itself and would hide whether Continue does.
    start->buttonContinue->onClick();
    EXPECT_FALSE(Shown(&start->gameObject()));
    EXPECT_EQ(Time::timeScale, 1);
    Run(1.5f);
    EXPECT_NEAR(play->timePlay, 298.5f, 0.02f);
    // The fraction is not shown: about 298.5 seconds left reads as 298.
    EXPECT_EQ(play->textTime->text, "Time: 298");
}

TEST_F(GamePlayControllerTest, TimeOutShowsTheNoticeForOneRealSecondThenOffersToContinue) {
    Build();
    StartPlay();
    play->timePlay = 0.5f;
    // Play ends after 0.5 s, so about 0.1 s of the notice is already used. The next run brings it
    // to 0.9 s, still showing, and the last one to 1.15 s, past its one second.
    Run(0.6f);
    ASSERT_TRUE(play->isEndGame);
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(Shown(ui.panelTimeOut));
    EXPECT_FALSE(Shown(ui.controls.root));
    Run(0.8f);  // real time runs on at time scale 0
    EXPECT_TRUE(Shown(ui.panelTimeOut));
    EXPECT_EQ(gui->continueRequests, 0);
    Run(0.25f);
    EXPECT_FALSE(Shown(ui.panelTimeOut));
    EXPECT_EQ(gui->continueRequests, 1);
    // Running out of time costs no life while a continue can still be offered.
    EXPECT_EQ(GameData::life, 5);

    play->Revive();
    EXPECT_FALSE(play->isEndGame);
    EXPECT_EQ(play->timePlay, 60);
    EXPECT_TRUE(Shown(ui.controls.root)) << "the controls come back with play";
}

TEST_F(GamePlayControllerTest, TimeOutWithoutAReviveLeftCostsALifeAndRestarts) {
    Build();
    StartPlay();
    // Two used revives exhaust the default configuration, which has two entries.
    play->numberRevive = 2;
    play->timePlay = 0.1f;
    // The offer is counted in the log because the reload happens within the run below and may take
    // gui away with its scene.
    engine::LogCapture log;
    Run(1.3f);  // the level reloads at the end of the frame that took the life
    EXPECT_EQ(log.Count("Continue offer requested"), 0);
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(engine::Settings::GetInt("Life", 0), 4);
    // Only the intermediate scene is loaded here; it finds the level to go on to in sceneToLoad.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading"}));
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

TEST_F(GamePlayControllerTest, ReviveLeavesAtLeastAMinuteAndPutsThePlayerBackInPlay) {
    Build();
    StartPlay();
    // The time left becomes the larger of itself and 60: 12 is raised to 60, while 90 stays.
    for (auto [before, after] : {std::pair{12.0f, 60.0f}, std::pair{90.0f, 90.0f}}) {
        // A death is staged by hand from here to the time scale, so each round starts from the
        // same stopped state. The revive must put the player at this saved position.
        player->baseObjectController->savePosition = {4, 0.6f, -5};
        GameData::playerState = PlayerState::BIG;
        play->timePlay = before;
        play->isEndGame = true;
        player->gameObject().SetActive(false);
        Time::timeScale = 0;
        // The counter carries over from the first round to the second, so the check is relative.
        int revives = play->numberRevive;

        play->Revive();
        EXPECT_EQ(play->timePlay, after);
        EXPECT_EQ(play->numberRevive, revives + 1);
        EXPECT_FALSE(play->isEndGame);
        EXPECT_EQ(Time::timeScale, 1);
        EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
        EXPECT_TRUE(player->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(player->transform().position().x, 4);
        EXPECT_FALSE(player->isDie);
    }
}

TEST_F(GamePlayControllerTest, DefaultReviveConfigurationOffersTwoContinuesThenALifeGoes) {
    // The two offers expected below rest on this default having two entries.
    ASSERT_EQ(GameData::reviveConfig, (std::vector<int>{1, 1}));
    Build();
    StartPlay();
    for (int death = 1; death <= 2; ++death) {
        play->OnPlayerDie();
        EXPECT_EQ(Time::timeScale, 0) << "death " << death;
        EXPECT_EQ(gui->continueRequests, death);
        EXPECT_EQ(GameData::life, 5);
        play->Revive();
    }
    // Changed in memory only; finding 12 in the store afterwards shows that losing a life also
    // saves the coins.
    GameData::coin = 12;
    play->OnPlayerDie();
    EXPECT_EQ(gui->continueRequests, 2);
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(engine::Settings::GetInt("Life", 0), 4);
    EXPECT_EQ(engine::Settings::GetInt("Coin", 0), 12);
    // The scene change takes effect at the end of a frame, not inside OnPlayerDie.
    Frame();
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading"}));
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

// The whole road from a pit to the rules: the player falls below the fall-out height, dies and
// hands over to the controller.
TEST_F(GamePlayControllerTest, AFallIntoAPitOffersToContinueAndAReviveStandsThePlayerBackUp) {
    Build();
    StartPlay();
    // Lets the player settle on the ground, so that there is a standing place to return to.
    Run(0.5f);
    float safeX = player->transform().position().x;
    // The ground is 200 wide around 0 and ends at x = 100.
    player->transform().SetPosition({150, 2, -5});  // beyond the ground's end
    Run(3);
    ASSERT_EQ(gui->continueRequests, 1);
    EXPECT_FALSE(player->gameObject().activeSelf());
    EXPECT_EQ(Time::timeScale, 0);

    play->Revive();
    Run(0.5f);
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_NEAR(player->transform().position().x, safeX, 0.6f);
    EXPECT_GT(player->transform().position().y, 0);
    EXPECT_TRUE(player->baseObjectController->isColidingBottom);

    play->numberRevive = 2;
    player->transform().SetPosition({150, 2, -5});
    Run(3);
    EXPECT_EQ(GameData::life, 4);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading"}));
}

TEST_F(GamePlayControllerTest, LosingTheLastLifeEndsTheGameAndResetsOnlyTheStore) {
    GameData::life = 1;
    GameData::coin = 40;
    GameData::world = "2_3";
    // Puts the non-default values into the store first; otherwise the reset checked below could
    // not be told from a store never written.
    GameData::SaveData();
    DataManager::SetNumberMushroom(3);
    Build();
    StartPlay();
    play->numberRevive = 2;
    play->OnPlayerDie();
    EXPECT_EQ(gui->gameOverRequests, 1);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(engine::Settings::GetInt("Coin", -1), 0);
    EXPECT_EQ(engine::Settings::GetInt("Life", -1), 5);
    EXPECT_EQ(engine::Settings::GetString("World", ""), "1_1");
    EXPECT_EQ(DataManager::NumberMushroom(), 0);
    EXPECT_EQ(GameData::coin, 40) << "the game-over panel still offers to pay with them";
    EXPECT_EQ(GameData::world, "2_3");
    // Gives a requested scene change the frame it would need to show up.
    Frame();
    EXPECT_TRUE(loaded.empty()) << "game over waits for the player's choice";
}

TEST_F(GamePlayControllerTest, BoostIsOfferedOnlyInTheEarlyPartOfTheLevel) {
    Build();
    struct Case {
        float x;
        float percent;
        bool early;
    };
    // The fixture's camera limits run from -10 to 46, a length of 56. At 0.5 the border is -10 +
    // 28 = 18 and x = 18 itself is already too late; at 0.75 it is -10 + 42 = 32, between the 30
    // and 33 tried here.
    for (Case c : {Case{17.9f, 0.5f, true}, Case{18, 0.5f, false}, Case{-9, 0.5f, true},
                   Case{30, 0.75f, true}, Case{33, 0.75f, false}}) {
        DataManager::SetPercentBoostRevive(c.percent);
        player->transform().SetPosition({c.x, 1, -5});
        EXPECT_EQ(play->CheckCanBoost(), c.early) << c.x << " at " << c.percent;
    }
}

TEST_F(GamePlayControllerTest, EnemyDepthsCountUpFromOneInEachScene) {
    Build();
    // The counter is raised before it is returned, so 0 is never handed out and indexEnemy equals
    // the last number given.
    EXPECT_EQ(play->SpawnEnemy(), 1);
    EXPECT_EQ(play->SpawnEnemy(), 2);
    EXPECT_EQ(play->indexEnemy, 2);
}

}  // namespace
}  // namespace game
