/*
 * Drives the boost panel that can come up before a level or after a revive, and checks which items
 * it offers and what using or buying them does to the player. A test seeds the shared GameData and
 * DataManager values first and builds the scene afterwards, then presses the panel's buttons and
 * reads the result from memory, from the store and from the widgets. Frame 0 is the mushroom,
 * frame 1 the bullet and frame 2 the shield. Tests that loop over cases load MainGame again at the
 * end of a round, so that the next build does not start on a used scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "PanelsTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/player/CharacterController.h"

namespace game {
namespace {

using engine::Time;
using panels_test::VideoOutcome;

struct BoostItemTest : panels_test::PanelScene {
    PanelBoostItem* Boost() { return gui->panelBoostItem; }
    // An overload declared here hides the base class's Frame() without arguments, so the
    // using-declaration below brings that one back. The index is not checked.
    FrameBoostItem* Frame(int i) { return Boost()->frameBoostItem[i]; }
    using panels_test::PanelScene::Frame;
    // The level's start panel continued into the boost panel.
    void OpenAtStart(const char* level) {
        // The level id has to be in place before the scene is built.
        GameData::world = level;
        BuildWithAds();
        ui.panelStartWorld->buttonContinue->onClick();
        Frame();
    }
    static bool InUse(const FrameBoostItem* f) { return f->objectCheck->activeSelf(); }
    static bool ShownButton(const engine::Button* b) { return b->gameObject().activeSelf(); }
    // What the frame offers: "use", "coin+video" or "in use".
    static std::string Offer(const FrameBoostItem* f) {
        // Tested first, so a frame in use reports nothing about its buttons. Otherwise the visible
        // buttons are joined in order: coin and video together give "coin+video", and no button at
        // all gives an empty string.
        if (InUse(f)) return "in use";
        std::string out;
        if (ShownButton(f->buttonUse)) out += "use";
        if (ShownButton(f->buttonCoin)) out += "coin";
        if (ShownButton(f->buttonVideo)) out += "+video";
        return out;
    }
};

TEST_F(BoostItemTest, FramesFollowThePowerStateAndTheStock) {
    struct Case {
        PlayerState state;
        int mushrooms, bullets;
        const char *mushroom, *bullet, *mushroomLeft;
    };
    // The player's state outranks the stock: with BIG the mushroom reads "in use" although 3 are
    // left, and SPECIAL marks both items. Below that the stock decides, so 2 mushrooms give "use"
    // and 0 give the two ways to buy one.
    const Case cases[] = {
        {PlayerState::NORMAL, 2, 0, "use", "coin+video", "2 left"},
        {PlayerState::NORMAL, 0, 1, "coin+video", "use", "0 left"},
        {PlayerState::BIG, 3, 3, "in use", "use", "2 left"},
        {PlayerState::SPECIAL, 1, 1, "in use", "in use", ""},
    };
    for (const Case& c : cases) {
        GameData::playerState = c.state;
        DataManager::SetNumberMushroom(c.mushrooms);
        DataManager::SetNumberBullet(c.bullets);
        OpenAtStart("1_2");
        ASSERT_TRUE(Shown(Boost())) << "1_2 offers the boosts";
        EXPECT_EQ(Offer(Frame(0)), c.mushroom);
        EXPECT_EQ(Offer(Frame(1)), c.bullet);
        EXPECT_EQ(Offer(Frame(2)), "coin+video") << "there is no shield stock";
        // The count text is compared for the NORMAL rows, where 2 and 0 mushrooms read "2 left"
        // and "0 left".
        if (c.state == PlayerState::NORMAL) {
            EXPECT_EQ(Frame(0)->textNumberItem->text, c.mushroomLeft);
        }
        if (Offer(Frame(1)) == "coin+video") {
            EXPECT_EQ(Frame(1)->textVideo->text, "0/2");
        }
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(BoostItemTest, UsingTheStockMakesThePlayerBigOrSpecialWhenPlayStarts) {
    DataManager::SetNumberMushroom(2);
    DataManager::SetNumberBullet(1);
    OpenAtStart("1_2");
    EXPECT_EQ(Time::timeScale, 0) << "the level waits for the boost panel";
    Frame(0)->buttonUse->onClick();
    EXPECT_EQ(DataManager::NumberMushroom(), 1);
    EXPECT_EQ(GameData::playerState, PlayerState::BIG);
    EXPECT_TRUE(InUse(Frame(0)));
    EXPECT_FLOAT_EQ(Frame(0)->imageProgress->fillAmount, 0.5f);
    Frame(1)->buttonUse->onClick();
    EXPECT_EQ(DataManager::NumberBullet(), 0);
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
    EXPECT_TRUE(InUse(Frame(0)) && InUse(Frame(1))) << "the bullet marks both frames";
    EXPECT_FLOAT_EQ(Frame(1)->imageProgress->fillAmount, 1);
    Boost()->buttonStart->onClick();
    EXPECT_FALSE(Shown(Boost()));
    // The panel is gone right after the click, but the clock is read only after half a second of
    // frames, which leaves room for a release that comes a little later.
    Run(0.5f);
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
}

TEST_F(BoostItemTest, CoinsAndVideosBuyTheItemAndAFailedVideoChangesNothing) {
    GameData::coin = 100;
    OpenAtStart("2_1");
    FrameBoostItem* mushroom = Frame(0);
    Click(mushroom->buttonCoin);
    EXPECT_TRUE(mushroom->textNotEnoughCoin->gameObject().activeSelf());
    EXPECT_EQ(GameData::coin, 100);
    EXPECT_EQ(GameData::playerState, PlayerState::NORMAL);
    // The item costs 200: 100 coins were refused above without any change, while 500 leave 300, in
    // memory and in the store alike.
    GameData::coin = 500;
    Click(mushroom->buttonCoin);
    EXPECT_EQ(GameData::coin, 300);
    EXPECT_EQ(DataManager::Coin(), 300);
    EXPECT_EQ(GameData::playerState, PlayerState::BIG);

    FrameBoostItem* bullet = Frame(1);
    Click(bullet->buttonVideo, VideoOutcome::Failed);
    EXPECT_EQ(bullet->textVideo->text, "0/2");
    Click(bullet->buttonVideo);
    EXPECT_EQ(bullet->textVideo->text, "1/2");
    EXPECT_FALSE(InUse(bullet));
    Click(bullet->buttonVideo);
    EXPECT_TRUE(InUse(bullet)) << "the second video uses it";
    EXPECT_EQ(GameData::playerState, PlayerState::SPECIAL);
    // The failed video counts as shown too: one failed and two finished make 3.
    EXPECT_EQ(sdk->rewardedUnit.shows, 3);
    EXPECT_TRUE(Sent("video_user_item_BULLET"));

    // Shown again: the text starts over, the count does not.
    Boost()->gameObject().SetActive(false);
    // With SPECIAL left in place the bullet frame would read as in use, so the state goes back to
    // NORMAL before the panel is shown again.
    GameData::playerState = PlayerState::NORMAL;
    gui->ShowPanelBoost(false);
    EXPECT_EQ(bullet->textVideo->text, "0/2");
    EXPECT_EQ(bullet->numberWatchedVideo, 2);
}

TEST_F(BoostItemTest, LevelOneHiddenLevelsAndPipeExitsStartAtOnce) {
    for (const char* level : {"1_1", "1bonus"}) {
        OpenAtStart(level);
        // With no panel there is no start button to set the clock going, so timeScale must already
        // be 1 or the level would stand still.
        EXPECT_FALSE(Shown(Boost())) << level;
        EXPECT_EQ(Time::timeScale, 1) << level;
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(BoostItemTest, AfterAReviveByTypeAndHowFarThePlayerGot) {
    struct Case {
        int type;
        float percent;  // PercentBoostRevive; the revive puts the player back at the start
        bool offered;
    };
    // Type 0 makes no offer and type 1 makes one, whatever the percentage. Type 2 depends on it:
    // the revived player stands at the start, which is short of 0.9 of the way, so the panel
    // comes; nothing is short of 0, so there it does not.
    const Case cases[] = {{0, 0.9f, false}, {0, 0, false},   {1, 0.9f, true},
                          {1, 0, true},     {2, 0.9f, true}, {2, 0, false}};
    for (const Case& c : cases) {
        DataManager::SetTypeBoostAfterRevive(c.type);
        DataManager::SetPercentBoostRevive(c.percent);
        // One video for each of two revives, so the single click below is enough to bring the
        // player back.
        GameData::reviveConfig = {1, 1};
        GameData::world = "1_1";
        BuildAndPlay();
        play->OnPlayerDie();
        Frame();
        Click(Continue()->buttonWatchAds);
        EXPECT_EQ(Shown(Boost()), c.offered) << c.type << " at " << c.percent;
        EXPECT_EQ(Time::timeScale, c.offered ? 0 : 1) << c.type << " at " << c.percent;
        if (c.offered) {
            EXPECT_TRUE(Boost()->isBoostRevive);
            sdk->videoOutcome = VideoOutcome::Finished;
            Click(Frame(2)->buttonVideo);
            // Bought after a revive, the item is reported with "revive" in the event name, unlike
            // video_user_item_BULLET at the start of a level. One video is enough here, where the
            // bullet took two.
            EXPECT_TRUE(Sent("video_user_item_revive_SHIELD"));
            EXPECT_TRUE(InUse(Frame(2)));
            EXPECT_TRUE(player->isActiveShield) << "the shield is on at once";
            GameData::coin = 1000;
            Click(Frame(0)->buttonCoin);
            Boost()->buttonStart->onClick();
            EXPECT_EQ(Time::timeScale, 1);
            EXPECT_EQ(player->currentState, PlayerState::BIG) << "start applies what was bought";
        }
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

}  // namespace
}  // namespace game
