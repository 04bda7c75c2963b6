/*
 * Checks what a death offers and what it costs: revives paid with videos, a declined offer, and
 * the choice at game over. One fixture kills the player directly and reads the continue panel as a
 * single string; the game-over fixture builds on it by declining the offer with one life left.
 * GameData in memory and DataManager in the store are checked separately, because between losing
 * the last life and the player's choice they hold different values. A change of scene is seen
 * through the name left in LoadingSceneManager::sceneToLoad.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsTestScene.h"
#include "engine/core/Time.h"
#include "game/core/DataManager.h"

namespace game {
namespace {

using engine::Time;
using panels_test::VideoOutcome;

struct ContinueTest : panels_test::PanelScene {
    // The frame after the death gives the panel time to come up before a test reads or clicks it.
    void Die() {
        play->OnPlayerDie();
        Frame();
    }
    // Joins the revives left and the button's label, for example "2/2" and "Watch Ads" to "2/2
    // Watch Ads". A hidden panel gives "closed", whatever its texts still hold.
    std::string Offer() {
        PanelContinue* panel = Continue();
        if (!Shown(panel)) return "closed";
        return panel->textNumber->text + " " + panel->textWatchAds->text;
    }
};

TEST_F(ContinueTest, ReviveConfigOneTwoCountsRevivesAndVideosAndAFailedVideoChangesNothing) {
    // One entry for each revive, holding its price in videos: the first costs one, the second two.
    // The number of entries is the total in "2/2", and a price above one adds the videos still to
    // watch in brackets.
    GameData::reviveConfig = {1, 2};
    BuildAndPlay();
    Die();
    EXPECT_EQ(Offer(), "2/2 Watch Ads");
    EXPECT_EQ(Time::timeScale, 0);
    Click(Continue()->buttonWatchAds);
    EXPECT_EQ(Offer(), "closed") << "one video revives";
    EXPECT_EQ(play->numberRevive, 1);
    EXPECT_EQ(Time::timeScale, 1);

    Die();
    EXPECT_EQ(Offer(), "1/2 Watch Ads (2)");
    Click(Continue()->buttonWatchAds, VideoOutcome::Skipped);
    EXPECT_EQ(Offer(), "1/2 Watch Ads (2)") << "a skipped video leaves the offer as it was";
    // numberVideo counts finished videos towards the current revive, so it stays at 0 until one is
    // watched to the end.
    EXPECT_EQ(Continue()->numberVideo, 0);
    Click(Continue()->buttonWatchAds, VideoOutcome::Failed);
    EXPECT_EQ(Continue()->numberVideo, 0);
    Click(Continue()->buttonWatchAds);
    EXPECT_EQ(Offer(), "1/2 Watch Ads (1)");
    EXPECT_EQ(play->numberRevive, 1);
    Click(Continue()->buttonWatchAds);
    EXPECT_EQ(Offer(), "closed");
    EXPECT_EQ(play->numberRevive, 2);
    // One for the first revive, then a skipped, a failed and two finished ones for the second: 1 +
    // 1 + 1 + 2.
    EXPECT_EQ(sdk->rewardedUnit.shows, 5);

    int lives = GameData::life;
    // Die() is not used here, because its extra frame could already carry out the change of scene
    // whose name is read below.
    play->OnPlayerDie();
    EXPECT_EQ(Offer(), "closed") << "both revives are used";
    EXPECT_EQ(GameData::life, lives - 1);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
}

// The banner strip lies along the bottom edge, over the thumbs' controls: screens that wait for a
// choice may show it, but whatever asks for it while play runs under the fingers (a late ad
// callback, a revive) does not keep it there.
TEST_F(ContinueTest, TheBannerNeverStaysOverLiveControls) {
    BuildAndPlay();
    EXPECT_TRUE(gui->AreControlsLive());
    ads->ShowBanner();
    Frame();
    EXPECT_FALSE(ads->bannerWanted()) << "asked for during play";
    EXPECT_FALSE(sdk->IsBannerShowing(MaxAdController::BannerAdUnitId()));

    // A panel over the controls keeps the banner it asked for.
    Die();
    EXPECT_FALSE(gui->AreControlsLive());
    EXPECT_TRUE(ads->bannerWanted()) << "the continue offer shows it";
    // A second of frames shows that whatever drops the banner during play leaves it alone while a
    // panel covers the controls.
    Run(1);
    EXPECT_TRUE(ads->bannerWanted());
    Click(Continue()->buttonWatchAds);
    ASSERT_EQ(Offer(), "closed");
    EXPECT_TRUE(gui->AreControlsLive());
    EXPECT_FALSE(ads->bannerWanted());
}

TEST_F(ContinueTest, SkinFourRevivesFreeOnceAPlayThenAsConfigured) {
    DataManager::SetCurrentSkin(4);
    BuildAndPlay();
    Die();
    EXPECT_EQ(Offer(), "2/2 Free");
    Click(Continue()->buttonWatchAds);
    EXPECT_EQ(Offer(), "closed");
    EXPECT_EQ(play->numberRevive, 1);
    EXPECT_EQ(sdk->rewardedUnit.shows, 0) << "no video for the free revive";
    Die();
    // The free revive still uses up one of the two, so the next offer starts at 1/2 and asks for a
    // video.
    EXPECT_EQ(Offer(), "1/2 Watch Ads");
    Click(Continue()->buttonWatchAds);
    EXPECT_EQ(Offer(), "closed");
    EXPECT_EQ(sdk->rewardedUnit.shows, 1);
}

TEST_F(ContinueTest, DecliningCostsALifeAndRestartsTheLevel) {
    // Values unlike those of a new game, so the checks can tell that declining with lives left
    // keeps the coins and the level. Only the loss of the last life resets them.
    GameData::life = 3;
    GameData::coin = 42;
    GameData::world = "1_3";
    BuildAndPlay();
    Die();
    Click(Continue()->buttonNo);
    EXPECT_EQ(GameData::life, 2);
    EXPECT_EQ(DataManager::Life(), 2) << "saved";
    EXPECT_EQ(DataManager::Coin(), 42);
    EXPECT_EQ(DataManager::World(), "1_3");
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
    EXPECT_EQ(sdk->interstitialUnit.shows, 1) << "an interstitial was asked for";
}

struct GameOverCase {
    int coins;
    bool continues;
};

// ContinueTest already derives from the googletest base class, so the parameter comes in through
// WithParamInterface. The TEST_F below shares this fixture and has no parameter, so LoseLastLife()
// must not call GetParam().
struct GameOverTest : ContinueTest, ::testing::WithParamInterface<GameOverCase> {
    // Declines the last life's offer: the game-over panel over a reset store.
    void LoseLastLife() {
        GameData::life = 1;
        GameData::world = "1_3";
        BuildAndPlay();
        Die();
        Click(Continue()->buttonNo);
        ASSERT_TRUE(Shown(GameOver()));
        // The store already holds a new game, but no scene has been asked for, since the choice is
        // still open.
        EXPECT_EQ(DataManager::Coin(), 0);
        EXPECT_EQ(DataManager::Life(), 5);
        EXPECT_EQ(DataManager::World(), "1_1");
        EXPECT_TRUE(LoadingSceneManager::sceneToLoad.empty());
    }
};

TEST_P(GameOverTest, ContinuingCostsThreeHundredCoins) {
    GameData::coin = GetParam().coins;
    LoseLastLife();
    EXPECT_EQ(GameData::coin, GetParam().coins) << "memory keeps the coins for the choice";
    Click(GameOver()->buttonContinue);
    if (!GetParam().continues) {
        EXPECT_TRUE(GameOver()->textNotEnoughCoin->activeSelf());
        EXPECT_TRUE(Shown(GameOver()));
        EXPECT_EQ(GameData::coin, GetParam().coins);
        EXPECT_TRUE(LoadingSceneManager::sceneToLoad.empty());
        return;
    }
    EXPECT_EQ(GameData::coin, GetParam().coins - 300);
    EXPECT_EQ(GameData::life, 1);
    // Continuing writes over the reset store: with 300 coins it goes from 0 coins, 5 lives and 1_1
    // to 0 coins, 1 life and 1_3.
    EXPECT_EQ(DataManager::Coin(), GetParam().coins - 300);
    EXPECT_EQ(DataManager::Life(), 1);
    EXPECT_EQ(DataManager::World(), "1_3") << "the same level again";
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
    EXPECT_TRUE(Sent("game_over"));
}

// Both sides of the price: 299 is refused, 300 is accepted and leaves exactly 0.
INSTANTIATE_TEST_SUITE_P(Coins, GameOverTest,
                         ::testing::Values(GameOverCase{299, false}, GameOverCase{300, true}));

TEST_F(GameOverTest, ReturningStartsANewGameFromTheMenu) {
    // Enough to continue, so the zero below comes from the choice to return and not from a lack of
    // coins.
    GameData::coin = 1000;
    LoseLastLife();
    Click(GameOver()->buttonReturn);
    EXPECT_EQ(GameData::coin, 0);
    EXPECT_EQ(GameData::life, 5);
    EXPECT_EQ(GameData::world, "1_1");
    EXPECT_EQ(DataManager::Coin(), 0);
    EXPECT_EQ(DataManager::Life(), 5);
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    EXPECT_EQ(Time::timeScale, 1) << "the menu runs on a moving clock";
}

}  // namespace
}  // namespace game
