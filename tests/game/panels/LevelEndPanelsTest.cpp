/*
 * Takes the panels that follow a finished level through their buttons: the bonus wheel, the
 * level-complete panel with its doubled coins, and the rating offer. The wheel is made repeatable
 * by narrowing its random range to one number of steps before it opens; the tests then run time
 * forward by the wheel's own constants to stop between its stages. Coins are compared in memory
 * and in the store, and the outcome of an ad is chosen at the click. Tests that go through several
 * rounds clear what the last one left behind, such as the requested scene or the recorded sounds.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsTestScene.h"
#include "engine/app/Platform.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"

namespace game {
namespace {

using engine::Time;
using panels_test::VideoOutcome;

struct LevelEndTest : panels_test::PanelScene {
    float X(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->position().x;
    }
    // Opens the wheel with exactly `steps` arrow steps and runs it to its stop.
    PanelFreeCoinController* SpinTo(int steps) {
        PanelFreeCoinController* wheel = Wheel();
        // Has to be set before the wheel opens. A range from 12 to 13 makes the draw come to 12
        // steps, which a test confirms through wheel->temp.
        wheel->rangeRandom = {static_cast<float>(steps), static_cast<float>(steps + 1)};
        play->ShowPanelBonus();
        // The extra 0.05 seconds carry the run past the last step, so that rounding in the summed
        // frame times cannot leave the wheel one step short.
        Run(steps * PanelFreeCoinController::kStepSeconds + 0.05f);
        return wheel;
    }
    bool ButtonShown(engine::Button* button) { return button->gameObject().activeSelf(); }
};

TEST_F(LevelEndTest, TheWheelStopsOnTheFrameOfTheLastStep) {
    BuildAndPlay();
    // The first step lands on frame 0 and the five frames repeat, so the last frame is (steps - 1)
    // % 5: 12 steps give 11 % 5 = 1, and 15 give 14 % 5 = 4.
    for (auto [steps, frame] : {std::pair{12, 1}, std::pair{15, 4}}) {
        PanelFreeCoinController* wheel = SpinTo(steps);
        // The wheel has made its steps although timeScale is 0, so its timing must not depend on
        // scaled time.
        EXPECT_EQ(Time::timeScale, 0);
        ASSERT_EQ(wheel->imageFrameCoin.size(), 5u);
        EXPECT_EQ(wheel->temp, steps);
        EXPECT_EQ(wheel->coinBonus, wheel->amountCoin[frame]) << steps << " steps";
        EXPECT_FLOAT_EQ(X(*wheel->arrow), X(wheel->imageFrameCoin[frame]->gameObject()));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(wheel->imageFrameCoin[i]->sprite == wheel->spriteActive, i == frame) << i;
        EXPECT_EQ(Played("coin"), steps);
        wheel->gameObject().SetActive(false);
        // The sound is counted once per step, so without this the second round would find 12 + 15
        // = 27 instead of 15.
        world.System<engine::AudioSystem>().recording()->ClearEvents();
    }
}

TEST_F(LevelEndTest, TheBonusComesAtOnceAndAFinishedVideoMakesItSevenTimes) {
    GameData::coin = 10;
    BuildAndPlay();
    // 12 steps stop on frame 1, so setting its amount before the spin fixes the bonus at 50.
    Wheel()->amountCoin[1] = 50;
    PanelFreeCoinController* wheel = SpinTo(12);
    EXPECT_EQ(wheel->coinBonus, 50);
    EXPECT_FALSE(ButtonShown(wheel->buttonDouble));
    // The wheel ends in two stages. First the video offer appears with nothing paid yet; after
    // kShowClose more seconds the bonus is paid, 10 + 50 = 60, and the close button joins it.
    Run(PanelFreeCoinController::kShowDouble);
    EXPECT_TRUE(ButtonShown(wheel->buttonDouble));
    EXPECT_FALSE(ButtonShown(wheel->buttonClose));
    EXPECT_EQ(GameData::coin, 10);
    Run(PanelFreeCoinController::kShowClose);
    EXPECT_TRUE(ButtonShown(wheel->buttonClose));
    EXPECT_EQ(GameData::coin, 60);
    EXPECT_EQ(DataManager::Coin(), 60);
    EXPECT_EQ(play->textCoin->text, "x60");

    Click(wheel->buttonDouble, VideoOutcome::Skipped);
    EXPECT_EQ(GameData::coin, 60) << "a skipped video changes nothing";
    EXPECT_TRUE(ButtonShown(wheel->buttonDouble));
    EXPECT_TRUE(ButtonShown(wheel->buttonClose));
    EXPECT_FALSE(ButtonShown(wheel->buttonCloseAfterDouble));

    Click(wheel->buttonDouble);
    EXPECT_EQ(wheel->textCoinBonus[1]->text, "150");
    // The plain 50 is already paid, so the video adds six times as much: 60 + 300 = 360, which is
    // 10 + 7 x 50.
    EXPECT_EQ(GameData::coin, 360);
    EXPECT_EQ(DataManager::Coin(), 360);
    EXPECT_FALSE(ButtonShown(wheel->buttonDouble));
    EXPECT_FALSE(ButtonShown(wheel->buttonClose));
    EXPECT_TRUE(ButtonShown(wheel->buttonCloseAfterDouble));

    Click(wheel->buttonCloseAfterDouble);
    EXPECT_FALSE(Shown(wheel));
    EXPECT_TRUE(Shown(Complete())) << "closing the wheel opens the level-complete panel";
}

// The offer shows half a second before the bonus is paid; a video that ends in that second must
// still come to seven times the amount, with only the close-after-double button.
TEST_F(LevelEndTest, ADoubleBeforeTheBonusIsPaidStillPaysSevenTimes) {
    GameData::coin = 0;
    BuildAndPlay();
    PanelFreeCoinController* wheel = SpinTo(12);
    const int amount = wheel->coinBonus;
    Run(PanelFreeCoinController::kShowDouble);
    Click(wheel->buttonDouble);
    EXPECT_EQ(GameData::coin, 7 * amount);
    // Runs past the moment at which the plain bonus would be paid. A second payment would make it
    // 8 times the amount.
    Run(PanelFreeCoinController::kShowClose);
    EXPECT_EQ(GameData::coin, 7 * amount) << "paid once";
    EXPECT_FALSE(ButtonShown(wheel->buttonClose));
    EXPECT_TRUE(ButtonShown(wheel->buttonCloseAfterDouble));
}

TEST_F(LevelEndTest, SkinThreeBonusLineAndTheDoubledCoins) {
    for (int skin : {3, 0}) {
        DataManager::SetCurrentSkin(skin);
        GameData::coin = 100;
        Context::coinCollect = 7;
        BuildAndPlay();
        play->CompleteWorld();
        Frame();
        PanelCompleteWorld* panel = Complete();
        ASSERT_TRUE(Shown(panel));
        EXPECT_EQ(panel->textCoin->text, "x7");
        EXPECT_EQ(panel->panelBonus->activeSelf(), skin == 3);
        // The bonus line matches half the coins shown, rounded down: 7 coins give x3, and the
        // doubled 14 give x7.
        if (skin == 3) {
            EXPECT_EQ(panel->textBonus->text, "x3");
        }
        Click(panel->buttonDoubleCoin);
        EXPECT_EQ(panel->textCoin->text, "x14");
        if (skin == 3) {
            EXPECT_EQ(panel->textBonus->text, "x7");
        }
        // The 7 pickups were put into coinCollect directly and are not part of the 100. The video
        // adds 7, and skin 3 brings 3 more, so the totals are 110 and 107.
        const int added = skin == 3 ? 10 : 7;
        EXPECT_EQ(GameData::coin, 100 + added) << "skin " << skin;
        EXPECT_EQ(DataManager::Coin(), 100 + added);
        EXPECT_FALSE(panel->buttonDoubleCoin->gameObject().activeSelf());
        Click(panel->buttonContinue);
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
        EXPECT_EQ(Context::coinCollect, 0) << "paid out";
        Frame();  // the scene goes; the next round builds a fresh one
        // Left in place, this round's request would let the next round's check pass without a new
        // one.
        LoadingSceneManager::sceneToLoad.clear();
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(LevelEndTest, RatingBelowFourStarsAsksForAnInterstitialFromFourTheStore) {
    for (int stars : {3, 4}) {
        // The round with three stars sends call_interstitial, which the round with four must not
        // find.
        analytics->events.clear();
        // Rating turns the offer off, as checked below, so each round has to turn it on again.
        DataManager::SetShowRate(true);
        DataManager::SetNumberWin(3);  // in the default list 3:5:7:9:12
        BuildAndPlay();
        play->CompleteWorld();
        Frame();
        Click(Complete()->buttonContinue);
        PanelRate* rate = Rate();
        ASSERT_TRUE(Shown(rate)) << "due at the third win";
        Frame();
        EXPECT_FALSE(rate->buttonRate->interactable) << "no star chosen yet";
        rate->btnStars[stars - 1]->onClick();
        EXPECT_TRUE(rate->buttonRate->interactable);
        EXPECT_EQ(rate->currentStar, stars);
        // Only the red channel is compared: 1 up to the chosen star, 0 after it. With 3 stars,
        // images 0 to 2 are lit.
        for (int i = 0; i < 5; ++i) {
            auto* image = rate->btnStars[i]->gameObject().GetComponent<engine::Image>();
            EXPECT_EQ(image->color.r, i < stars ? 1.0f : 0.0f) << "star " << i + 1;
        }
        // Both counts are taken just before the click and compared as differences, because earlier
        // rounds and panels may have added to them.
        const size_t urls = engine::Platform::OpenedUrls().size();
        const int interstitials = sdk->interstitialUnit.shows;
        Click(rate->buttonRate);
        EXPECT_TRUE(Sent("Rate_" + std::to_string(stars)));
        EXPECT_EQ(Sent("call_interstitial"), stars < 4);
        EXPECT_EQ(engine::Platform::OpenedUrls().size(), urls + (stars >= 4 ? 1 : 0));
        EXPECT_EQ(sdk->interstitialUnit.shows, interstitials + (stars < 4 ? 1 : 0));
        EXPECT_FALSE(DataManager::ShowRate());
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
        Frame();
        LoadingSceneManager::sceneToLoad.clear();
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(LevelEndTest, NoRatingOfferOnceRatedOrWhenTheWinIsNotListed) {
    // Each pair breaks one condition and keeps the other: win 3 is in the list but the offer is
    // off, then the offer is on but win 4 is not in 3:5:7:9:12. Either is enough to go straight on
    // to the next level.
    for (auto [showRate, wins] : {std::pair{false, 3}, std::pair{true, 4}}) {
        DataManager::SetShowRate(showRate);
        DataManager::SetNumberWin(wins);
        BuildAndPlay();
        play->CompleteWorld();
        Frame();
        Complete()->buttonContinue->onClick();
        EXPECT_FALSE(Shown(Rate()));
        EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainGame");
        Frame();
        LoadingSceneManager::sceneToLoad.clear();
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

}  // namespace
}  // namespace game
