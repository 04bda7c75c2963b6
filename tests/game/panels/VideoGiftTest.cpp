/*
 * Checks the video gift from the weighted draw to the reward in the player's hands, and the gift
 * object that is tapped in the level to get there. Most roulette tests start play, swap the
 * panel's entries, show the panel and step frames until it reports the reward granted. The entries
 * have to be in place before the first showing, because a later showing in the same level keeps
 * the first result. Tests that loop over cases reload MainGame after each pass, so no pass
 * inherits the last one's panel, player or gift.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "PanelsTestScene.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelVideoGift.h"
#include "game/items/ItemGift.h"
#include "game/player/CharacterController.h"
#include "game/templates/GadgetTemplates.h"

namespace game {
namespace {

using engine::Time;
using panels_test::VideoOutcome;

struct VideoGiftTest : panels_test::PanelScene {
    PanelVideoGift* Panel() { return gui->panelVideoGift; }
    // The panel's rewards replaced by `entries`, its frames cut to as many, before its first
    // showing.
    void UseEntries(std::vector<ItemVideoConfig> entries) {
        PanelVideoGift* panel = Panel();
        // The surplus frames are hidden first, as they can no longer be reached through the vector
        // once it is cut. The roulette wraps at the number of frames, so frames and entries must
        // match for a step to point at its entry.
        for (size_t i = entries.size(); i < panel->imageFrameCoin.size(); ++i)
            panel->imageFrameCoin[i]->gameObject().SetActive(false);
        panel->imageFrameCoin.resize(std::min(entries.size(), panel->imageFrameCoin.size()));
        panel->items = std::move(entries);
    }
    bool CloseShown() { return Panel()->buttonClose->gameObject().activeSelf(); }
    float ArrowX() { return Panel()->arrow->GetComponent<engine::RectTransform>()->position().x; }
    float FrameX(int i) {
        return Panel()->imageFrameCoin[i]->GetComponent<engine::RectTransform>()->position().x;
    }
    // Frames until the reward is granted, at most `seconds`; the arrow's positions on the way.
    std::vector<float> RunRoulette(float seconds = 4) {
        // A position is noted only when it changes, so the many frames spent on one step give one
        // stop. Running out of time also ends the loop, so callers check granted() before trusting
        // the result.
        std::vector<float> stops;
        for (int i = 0, n = FramesIn(seconds, kDt); i < n && !Panel()->granted(); ++i) {
            Frame();
            if (stops.empty() || stops.back() != ArrowX()) stops.push_back(ArrowX());
        }
        return stops;
    }
    // The level in play with one entry of `type` in the gift, then the gift opened.
    void PlayAndOpen(ItemVideoConfig entry) {
        BuildAndPlay();
        UseEntries({entry});
        gui->ShowPanelVideoGift();
        RunRoulette();
    }

    ItemGift* SpawnGift(engine::Vec3 at) {
        engine::GameObject* object = world.Instantiate(GadgetTemplates::Gift());
        object->transform().SetPosition(at);
        return object->GetComponent<ItemGift>();
    }
    // Taps the gift on the screen's world point and lets a video it asks for end with `outcome`.
    void Tap(ItemGift* gift, VideoOutcome outcome = VideoOutcome::Finished) {
        sdk->videoOutcome = outcome;
        const engine::Vec3 p = gift->transform().position();
        // The tap goes through the physics world at the gift's current position, so it has to hit
        // the gift as a player's touch would.
        engine::Physics2D::SendTap({p.x, p.y});
        for (int i = 0; i < 4; ++i)
            Frame();
        if (BasePopup* popup = BasePopup::CurrentPopup())
            if (outcome != VideoOutcome::Finished) popup->OnClickYes();
    }
};

TEST_F(VideoGiftTest, TheDrawFollowsTheTicketsAndShuffleKeepsEveryElement) {
    Build();
    PanelVideoGift* panel = Panel();
    panel->items = {{Item::COIN, 10, 3}, {Item::MUSHROOM, 0, 1}, {Item::SHIELD, 0, 0}};
    // The fixed seed makes the draws the same on every run, so the shares below cannot fail now
    // and then by chance.
    engine::Random::InitState(20);
    std::array<int, 3> drawn{};
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) {
        // The lower bound is asserted, not just expected, because a -1 would index outside the
        // array.
        const int d = panel->Draw();
        ASSERT_GE(d, 0);
        ++drawn[d];
        EXPECT_EQ(panel->indexItem, d + 6) << "two full rounds of three frames, then the entry";
    }
    EXPECT_EQ(panel->listItem.size(), 4u) << "three tickets and one, drawn afresh each time";
    EXPECT_EQ(drawn[2], 0) << "no tickets, never drawn";
    // Three tickets of four give 0.75, about 6000 of 8000 draws. The margin of 0.02 is 160 draws,
    // roughly four standard deviations, wide enough for chance and narrow enough to catch a wrong
    // weight.
    EXPECT_NEAR(static_cast<double>(drawn[0]) / draws, 0.75, 0.02);
    EXPECT_NEAR(static_cast<double>(drawn[1]) / draws, 0.25, 0.02);

    std::vector<int> empty;
    PanelVideoGift::Shuffle(empty);
    EXPECT_TRUE(empty.empty());
    std::vector<int> one{7};
    PanelVideoGift::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    std::vector<int> many{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, shuffled = many;
    int moved = 0;
    for (int i = 0; i < 20; ++i) {
        PanelVideoGift::Shuffle(shuffled);
        std::vector<int> sorted = shuffled;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, many) << "a permutation";
        // Adds 1 when the order changed. An even shuffle of ten elements returns the sorted order
        // once in 3,628,800 tries, so 15 of 20 is an easy bar that a shuffle doing nothing fails.
        moved += shuffled != many;
    }
    EXPECT_GT(moved, 15);

    panel->items = {{Item::COIN, 10, 0}, {Item::SHIELD, 0, 0}};
    EXPECT_EQ(panel->Draw(), -1) << "no tickets at all: nothing to draw";
    // The entry drawn earlier must not linger after a draw that found nothing.
    EXPECT_EQ(panel->DrawnEntry(), -1);
}

TEST_F(VideoGiftTest, TheRouletteRunsElevenStepsWithACoinSoundEachWhileTheWorldIsFrozen) {
    BuildAndPlay();
    // Only the coins hold a ticket, so entry 2 is certain and the run is known in advance: two
    // rounds of four frames plus 2 ends at index 10.
    UseEntries(
        {{Item::SHIELD, 0, 0}, {Item::MUSHROOM, 0, 0}, {Item::COIN, 50, 1}, {Item::BULLET, 0, 0}});
    const int coins = GameData::coin, sounds = Played("coin");
    gui->ShowPanelVideoGift();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(play->isPause);
    const std::vector<float> stops = RunRoulette();
    ASSERT_TRUE(Panel()->granted());
    EXPECT_EQ(Panel()->indexItem, 10);
    ASSERT_EQ(stops.size(), 11u) << "positions 0 to 10";
    // The arrow wraps round the four frames, so step 10 stands at frame 10 % 4 = 2, the coin
    // entry.
    for (size_t s = 0; s < stops.size(); ++s)
        EXPECT_FLOAT_EQ(stops[s], FrameX(static_cast<int>(s % 4))) << "step " << s;
    EXPECT_EQ(Played("coin") - sounds, 11) << "one coin sound a step, before the frame lights";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Panel()->imageFrameCoin[i]->sprite == Panel()->spriteActive, i == 2) << i;
    EXPECT_EQ(Time::timeScale, 0) << "all of it with the world frozen";

    EXPECT_EQ(GameData::coin, coins + 50);
    EXPECT_EQ(DataManager::Coin(), coins + 50) << "saved at once";
    EXPECT_EQ(play->textCoin->text, "x" + std::to_string(coins + 50));
    EXPECT_FALSE(CloseShown());
    Run(0.6f);
    ASSERT_TRUE(CloseShown()) << "half a second after the reward";
    Panel()->buttonClose->onClick();
    EXPECT_FALSE(Shown(Panel()));
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(play->isPause);

    // Shown again in the same level: the same result, closable at once, nothing granted twice.
    gui->ShowPanelVideoGift();
    // A single frame is enough here, without the half-second wait that held the close button back
    // the first time.
    Frame();
    EXPECT_EQ(Panel()->indexItem, 10);
    EXPECT_TRUE(CloseShown());
    EXPECT_EQ(GameData::coin, coins + 50);
}

TEST_F(VideoGiftTest, EachRewardReachesThePlayerWhileThePanelIsOpen) {
    struct Case {
        Item type;
        PlayerState before, after;
        bool shield;
    };
    const Case cases[] = {
        {Item::MUSHROOM, PlayerState::NORMAL, PlayerState::BIG, false},
        {Item::BULLET, PlayerState::BIG, PlayerState::SPECIAL, false},
        {Item::SHIELD, PlayerState::NORMAL, PlayerState::NORMAL, true},
        {Item::LIVE, PlayerState::NORMAL, PlayerState::NORMAL, false},
    };
    for (const Case& c : cases) {
        const std::string name = FrameBoostItem::ItemName(c.type);
        // Set before the level is built, so the player enters it already in this state.
        GameData::playerState = c.before;
        const int lives = GameData::life;
        PlayAndOpen({c.type, 0, 1});
        ASSERT_TRUE(Panel()->granted()) << name;
        Run(1.5f);  // growing runs on real time
        EXPECT_TRUE(Shown(Panel())) << name;
        EXPECT_EQ(player->currentState, c.after) << name;
        EXPECT_EQ(player->isActiveShield, c.shield) << name;
        // The LIVE entry holds the only ticket and is granted like the others, yet the count must
        // not move.
        EXPECT_EQ(GameData::life, lives) << name << ": a life is not among the rewards";
        world.scenes().LoadSceneImmediate("MainGame");
    }
}

TEST_F(VideoGiftTest, TheGiftSleepsUntilTouchedThenDropsToTheGround) {
    BuildAndPlay();
    ItemGift* gift = SpawnGift({60, 2, 0});  // far past the player and the view
    Run(0.5f);
    EXPECT_FALSE(gift->isActive);
    EXPECT_FLOAT_EQ(gift->transform().position().y, 2) << "asleep in the air";
    // A body on the Monster layer is put where the gift hangs; with the player far away, this
    // touch is what wakes it.
    Solid({60, 2}, {0.5f, 0.5f}, GameLayers::Monster);
    Run(1.5f);
    EXPECT_TRUE(gift->isActive);
    EXPECT_NEAR(gift->transform().position().y, GadgetTemplates::kGiftBox / 2, 0.03f)
        << "resting on the ground";
}

TEST_F(VideoGiftTest, ATapOffersTheVideoOnlyInPlayAndOnlyAFinishedOneOpensTheGift) {
    const char* const blocked[] = {"paused", "out of time", "after the level is won", "dead",
                                   "on the level-end run"};
    // Taking each name as a std::string makes the comparisons below compare text; on the raw
    // pointers they would compare addresses.
    for (const std::string when : blocked) {
        BuildAndPlay();
        ItemGift* gift = SpawnGift({2, 0.3f, 0});
        Frame();
        if (when == "paused") gui->OnClickPause();
        if (when == "out of time") play->isEndGame = true;
        if (when == "after the level is won") play->isLevelWon = true;
        if (when == "dead") player->isDie = true;
        if (when == "on the level-end run") player->isAutoMove = true;
        // The count is compared before and after, so the check stands on this tap alone.
        const int shows = sdk->rewardedUnit.shows;
        Tap(gift);
        EXPECT_EQ(sdk->rewardedUnit.shows, shows) << when;
        EXPECT_TRUE(gift->gameObject().activeSelf()) << when;
        EXPECT_FALSE(Shown(Panel())) << when;
        world.scenes().LoadSceneImmediate("MainGame");
    }

    BuildAndPlay();
    ItemGift* gift = SpawnGift({2, 0.3f, 0});
    Frame();
    Tap(gift, VideoOutcome::Skipped);
    // The same SDK served the blocked passes too, so exactly 1 also confirms that none of them
    // showed a video.
    EXPECT_EQ(sdk->rewardedUnit.shows, 1);
    EXPECT_TRUE(gift->gameObject().activeSelf()) << "a skipped video leaves the gift";
    EXPECT_FALSE(Shown(Panel()));
    Tap(gift);
    EXPECT_EQ(sdk->rewardedUnit.shows, 2) << "and it can be tapped again";
    EXPECT_TRUE(Sent("video_free_gift_ingame"));
    EXPECT_FALSE(gift->gameObject().activeSelf()) << "taken";
    EXPECT_TRUE(Shown(Panel()));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(play->isPause);
}

}  // namespace
}  // namespace game
