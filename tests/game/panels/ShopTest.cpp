// The shop's three instances over the real in-game interface: the main menu's shop with its tabs
// (built on a canvas of its own in the same scene), the in-game shop behind the game screen's shop
// button, and the start shop the start panel makes through the pool. Videos come from the
// scripted ad SDK.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "PanelsTestScene.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/GamePlayController.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/menus/PanelShopBullet.h"
#include "game/menus/PanelShopCharacter.h"
#include "game/menus/PanelShopItemCoin.h"
#include "game/menus/PanelShopMenuController.h"
#include "game/menus/ShopConfig.h"
#include "game/menus/ShopPanels.h"
#include "game/menus/ShopPrice.h"
#include "game/player/CharacterController.h"

namespace {

using game::Item;
using game::PlayerState;

// Tests here build the game scene first, with BuildWithAds or BuildAndPlay, because GameShop reads
// the shop off the live gui and OpenMenuShop adds its canvas to that same world. BuildWithAds
// stops at the start panel with the world frozen; BuildAndPlay goes on into play.
struct ShopTest : panels_test::PanelScene {
    // The main menu's shop on a canvas of its own, opened.
    game::PanelShopMenuController* OpenMenuShop() {
        // A second call makes another canvas and another shop and repoints menuShop; the earlier
        // shop stays in the world, so a test that reopens the menu hides the old one first.
        engine::GameObject* canvas = world.CreateGameObject("MenuCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::RectTransform>()->Stretch();
        menuShop = game::shop_panels::BuildMenuShop(canvas->transform());
        menuShop->gameObject().SetActive(true);
        Frame();
        return menuShop;
    }
    // Looks the row up by item type, so the tests do not depend on the order of the rows. A
    // missing type records a failure without stopping the test and returns null, which the callers
    // use unchecked, so ask only for types the shop has.
    static game::PanelShopItem* Row(game::PanelShopController* shop, Item type) {
        for (game::PanelShopItem* row : shop->panelShopItem)
            if (row->type == type) return row;
        ADD_FAILURE() << "no row " << game::ShopConfig::ItemName(type);
        return nullptr;
    }
    game::PanelShopController* GameShop() { return gui->panelShop; }
    // Sets the live count and the saved one together. A later read of the store then tells whether
    // a purchase saved its own result, because the store held the full sum beforehand.
    void SetCoins(int coins) {
        game::GameData::coin = coins;
        game::GameData::SaveCoin();
    }

    game::PanelShopMenuController* menuShop = nullptr;
};

TEST_F(ShopTest, ABuyWithTooFewCoinsOnlyGreysAndShakesAndWithEnoughPays) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    game::PanelShopItem* life = Row(shop, Item::LIVE);
    game::PanelShopCharacter* skin = shop->panelShopCharacters[1];
    game::PanelShopBullet* bullet = shop->panelShopBullets[2];
    // One purchase per tab: the tab that reveals the row, the button, the price, and a check that
    // reads the game's state afresh each time it is called, so it can be asked before and after
    // the buy.
    struct Case {
        const char* what;
        engine::Toggle* tab;
        engine::Button* buy;
        int price;
        std::function<bool()> granted;
    };
    // Prices come from the rows themselves, so the cases hold whatever the shop's file charges.
    // Skin 1 and bullet 2 are picked because row 0 of both lists is owned from the start.
    const Case cases[] = {
        {"life", shop->toggleItems, life->buttonBuy, life->numberCoin,
         [] { return game::GameData::life == 6; }},
        {"skin", shop->toggleCharacters, skin->buttonBuy, skin->numberCoin,
         [] { return game::DataManager::HasSkin(1); }},
        {"bullet", shop->toggleBullets, bullet->buttonBuy, bullet->numberCoin,
         [] { return game::DataManager::HasWeapon(2); }},
    };
    for (const Case& c : cases) {
        // The tab has to be opened first: Click asserts that the button is active in the
        // hierarchy, and a row on a hidden page is not.
        c.tab->SetIsOn(true);
        game::GameData::life = 5;
        // One coin short is the tightest refusal: it would catch a comparison that lets the player
        // buy slightly below the price.
        SetCoins(c.price - 1);
        Frame();
        // Only the red channel is compared, which tells the two prices apart as long as kTooDear
        // and kAffordable differ in red.
        auto* price = c.buy->GetComponent<game::ShopPrice>();
        EXPECT_EQ(price->text->color.r, game::ShopPrice::kTooDear.r) << c.what << ": grey price";
        Click(c.buy);
        EXPECT_FALSE(c.granted()) << c.what;
        EXPECT_EQ(game::GameData::coin, c.price - 1) << c.what;
        EXPECT_TRUE(price->IsShaking()) << c.what;
        Run(0.5f);
        EXPECT_FALSE(price->IsShaking()) << c.what << ": the shake ends";

        // Seven more than the price leaves a remainder that is neither zero nor the price, so the
        // live count, the store and the label can all be checked against the same 7.
        SetCoins(c.price + 7);
        Frame();
        EXPECT_EQ(price->text->color.r, game::ShopPrice::kAffordable.r) << c.what;
        Click(c.buy);
        EXPECT_TRUE(c.granted()) << c.what;
        EXPECT_EQ(game::GameData::coin, 7) << c.what;
        // The default of -1 keeps a missing key from passing as a saved count.
        EXPECT_EQ(engine::Settings::GetInt("Coin", -1), 7) << c.what << ": saved at once";
        EXPECT_EQ(shop->textCoin->text, "x7") << c.what;
    }
    // The skin and bullet passes put life back to 5 in memory only, so the 6 found in the store
    // was written by the life purchase in the first pass.
    EXPECT_EQ(engine::Settings::GetInt("Life", -1), 6);
    EXPECT_FALSE(skin->buttonBuy->gameObject().activeSelf()) << "owned: no more buy";
    EXPECT_TRUE(skin->buttonUse->gameObject().activeSelf());
}

TEST_F(ShopTest, ARefusedBuyShakesTheButtonAndPutsItBack) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    SetCoins(0);
    shop->toggleCharacters->SetIsOn(true);
    Frame();
    engine::Button* buy = shop->panelShopCharacters[2]->buttonBuy;
    auto* rect = buy->GetComponent<engine::RectTransform>();
    // A copy taken before the click, since the shake moves the live anchoredPosition.
    const engine::Vec2 rest = rect->anchoredPosition;
    // The handler is called directly instead of through Click, which would run four frames; two
    // are enough here to catch the button away from its place.
    buy->onClick();
    Frame();
    Frame();
    EXPECT_TRUE(buy->GetComponent<game::ShopPrice>()->IsShaking());
    EXPECT_NE(rect->anchoredPosition.x, rest.x);
    Run(0.5f);
    // Compared exactly, not nearly: a small leftover offset would add up over repeated refusals
    // and walk the button across the row.
    EXPECT_EQ(rect->anchoredPosition.x, rest.x);
    EXPECT_EQ(rect->anchoredPosition.y, rest.y);
}

TEST_F(ShopTest, AnItemNeedingThreeVideosGrantsAfterTheThirdAndShowsZeroOfThreeAgain) {
    BuildWithAds();
    game::PanelShopItem* life = Row(GameShop(), Item::LIVE);
    // Set before the shop opens, so the count does not depend on the shop's file and the label is
    // built from 3.
    life->numberVideo = 3;
    gui->OnClickShop();
    Frame();
    // The label reads 1/3 and then 2/3 with life still at 5; the third video makes life 6 and
    // takes the counter back to 0/3, ready for another round.
    for (int video = 1; video <= 3; ++video) {
        Click(life->buttonVideo);
        if (video < 3) {
            EXPECT_EQ(life->textVideo->text, std::to_string(video) + "/3");
            EXPECT_EQ(game::GameData::life, 5);
        }
    }
    EXPECT_EQ(game::GameData::life, 6);
    EXPECT_EQ(life->textVideo->text, "0/3");
    EXPECT_EQ(play->textLive->text.find('6') != std::string::npos, true) << "the HUD follows";
    Click(life->buttonVideo, panels_test::VideoOutcome::Skipped);
    EXPECT_EQ(life->textVideo->text, "0/3") << "a skipped video counts for nothing";
}

TEST_F(ShopTest, BulletAndSkinVideoCountersSurviveARestartAndTheLastVideoOwnsWithoutUse) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    game::PanelShopBullet* bullet = shop->panelShopBullets[1];
    game::PanelShopCharacter* skin = shop->panelShopCharacters[1];
    ASSERT_EQ(bullet->numberVideo, 3);
    ASSERT_EQ(skin->numberVideo, 3);
    shop->toggleBullets->SetIsOn(true);
    // Two videos for the bullet and one for the skin: the unequal counts, 2/3 and 1/3 after the
    // restart, would show up a counter shared between the two or saved under one key.
    Click(bullet->buttonVideo);
    Click(bullet->buttonVideo);
    shop->toggleCharacters->SetIsOn(true);
    Click(skin->buttonVideo);
    EXPECT_EQ(bullet->textNumberVideo->text, "2/3");

    Reopen();  // the next run of the game
    menuShop->gameObject().SetActive(false);
    shop = OpenMenuShop();
    // The row pointers are fetched again because the old ones still belong to the shop hidden
    // above, not to the one built after the restart.
    bullet = shop->panelShopBullets[1];
    skin = shop->panelShopCharacters[1];
    EXPECT_EQ(bullet->textNumberVideo->text, "2/3");
    EXPECT_EQ(skin->textNumberVideo->text, "1/3");
    EXPECT_FALSE(bullet->hasOwnBullet);

    shop->toggleBullets->SetIsOn(true);
    // Only one more video is needed, since 2 were carried over the restart and 2 + 1 reaches the 3
    // asked for.
    Click(bullet->buttonVideo);
    EXPECT_TRUE(bullet->hasOwnBullet);
    EXPECT_TRUE(game::DataManager::HasWeapon(1));
    EXPECT_EQ(game::DataManager::CurrentWeapon(), 0) << "owned, not in use";
    EXPECT_TRUE(bullet->buttonUse->gameObject().activeSelf());
    EXPECT_FALSE(bullet->buttonVideo->gameObject().activeSelf());
    EXPECT_FALSE(bullet->buttonBuy->gameObject().activeSelf());
    EXPECT_FALSE(bullet->objectCheck->activeSelf());

    // Use is a separate step from owning: it moves the check mark and the current weapon from
    // bullet 0 to bullet 1, and only now does bullet 1 lose its use button.
    bullet->buttonUse->onClick();
    EXPECT_EQ(game::DataManager::CurrentWeapon(), 1);
    EXPECT_EQ(shop->currentBullet, bullet);
    EXPECT_TRUE(bullet->objectCheck->activeSelf());
    EXPECT_FALSE(bullet->buttonUse->gameObject().activeSelf());
    EXPECT_TRUE(shop->panelShopBullets[0]->buttonUse->gameObject().activeSelf())
        << "the bullet used before can be chosen again";
    EXPECT_FALSE(shop->panelShopBullets[0]->objectCheck->activeSelf());
}

TEST_F(ShopTest, SkinZeroAndBulletZeroAreInUseFromTheStartWithNothingToBuy) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    for (game::PanelShopGood* row :
         {static_cast<game::PanelShopGood*>(shop->panelShopBullets[0]),
          static_cast<game::PanelShopGood*>(shop->panelShopCharacters[0])}) {
        EXPECT_TRUE(row->Owned());
        EXPECT_TRUE(shop->IsCurrent(row));
        EXPECT_TRUE(row->objectCheck->activeSelf());
        // A row may lack some of these buttons, so a null one counts as hidden.
        for (engine::Button* b : {row->buttonBuy, row->buttonVideo, row->buttonDailyLogin})
            EXPECT_TRUE(!b || !b->gameObject().activeSelf());
        EXPECT_FALSE(row->buttonUse->gameObject().activeSelf());
    }
    // The other rows are for sale, and the daily-reward prizes say where they are won.
    for (size_t i = 1; i < shop->panelShopCharacters.size(); ++i) {
        // Starts at row 1 because row 0 is already owned. Comparing the two null checks with
        // EXPECT_NE demands exactly one of the buttons: a skin is won by videos or by daily
        // rewards, never both and never neither.
        game::PanelShopCharacter* row = shop->panelShopCharacters[i];
        EXPECT_TRUE(row->buttonBuy->gameObject().activeSelf()) << i;
        EXPECT_NE(row->buttonVideo != nullptr, row->buttonDailyLogin != nullptr) << i;
    }
    // The menu's item rows are never refreshed: no use buttons, no check marks.
    for (game::PanelShopItem* row : shop->panelShopItem) {
        EXPECT_EQ(row->buttonUse, nullptr);
        EXPECT_FALSE(row->objectCheck->activeSelf());
    }
}

TEST_F(ShopTest, TabsShowOnePageAndTheOpenTabStaysOpen) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    // Folds the three pages into one string, such as "-C-", so a single comparison checks both
    // that the right page is open and that the other two are closed.
    auto pages = [&] {
        return std::string(shop->panelItems->activeSelf() ? "I" : "-") +
               (shop->panelCharacters->activeSelf() ? "C" : "-") +
               (shop->panelBullets->activeSelf() ? "B" : "-");
    };
    EXPECT_EQ(pages(), "I--");
    shop->toggleCharacters->SetIsOn(true);
    EXPECT_EQ(pages(), "-C-");
    EXPECT_FALSE(shop->toggleItems->isOn());
    shop->toggleBullets->SetIsOn(true);
    EXPECT_EQ(pages(), "--B");
    shop->toggleBullets->SetIsOn(false);  // a tap on the open tab
    // Switching off the open tab must not give "---", a shop with no page at all; the toggle stays
    // on as well.
    EXPECT_EQ(pages(), "--B");
    EXPECT_TRUE(shop->toggleBullets->isOn());
}

TEST_F(ShopTest, DailyPrizesOpenTheDailyRewardsOnlyForAPlayerWhoHasPlayed) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    // An empty object stands for the daily rewards panel. It starts hidden, so finding it active
    // can only be the prize button's doing.
    engine::GameObject* daily = world.CreateGameObject("PanelDailyLogin");
    daily->SetActive(false);
    shop->panelDailyLogin = daily;
    shop->toggleCharacters->SetIsOn(true);
    Frame();
    engine::Button* prize = shop->panelShopCharacters[3]->buttonDailyLogin;
    ASSERT_NE(prize, nullptr);
    prize->onClick();
    EXPECT_FALSE(daily->activeSelf());
    // The flag is looked at when the button is clicked: the same button, with the shop still open,
    // now opens the panel.
    engine::Settings::SetInt("hasPlayGame", 1);
    prize->onClick();
    EXPECT_TRUE(daily->activeSelf());
    daily->SetActive(false);
    int calls = 0;
    // A given opener takes the place of showing the panel, so the panel is hidden beforehand and
    // has to stay hidden while the call is counted.
    shop->openDailyLogin = [&] { ++calls; };
    prize->onClick();
    EXPECT_EQ(calls, 1) << "the daily rewards' own opener, when it gives one";
    EXPECT_FALSE(daily->activeSelf());
}

TEST_F(ShopTest, MushroomAndBulletUseFollowThePowerStateAndDeath) {
    // Use is offered only to a living player who would gain from it: the mushroom when NORMAL, the
    // bullet when NORMAL or BIG. The check marks follow the power state alone, so a dead BIG
    // player keeps the mushroom's check while both use buttons go.
    struct Case {
        PlayerState state;
        bool dead;
        bool mushroomUse, mushroomCheck, bulletUse, bulletCheck;
    };
    const Case cases[] = {
        {PlayerState::NORMAL, false, true, false, true, false},
        {PlayerState::BIG, false, false, true, true, false},
        {PlayerState::SPECIAL, false, false, true, false, true},
        {PlayerState::NORMAL, true, false, false, false, false},
        {PlayerState::BIG, true, false, true, false, false},
    };
    BuildAndPlay();
    // One of each in stock, so a use button missing in the table is due to the state or to death
    // and not to an empty stock.
    game::DataManager::SetNumberMushroom(1);
    game::DataManager::SetNumberBullet(1);
    game::PanelShopItem* mushroom = Row(GameShop(), Item::MUSHROOM);
    game::PanelShopItem* bullet = Row(GameShop(), Item::BULLET);
    for (const Case& c : cases) {
        game::GameData::playerState = c.state;
        player->isDie = c.dead;
        // The shop is closed and opened again for each case, so the rows are read after a fresh
        // opening in the new state.
        gui->OnClickShop();
        Frame();
        const int s = static_cast<int>(c.state);
        EXPECT_EQ(mushroom->buttonUse->gameObject().activeSelf(), c.mushroomUse) << s << c.dead;
        EXPECT_EQ(mushroom->objectCheck->activeSelf(), c.mushroomCheck) << s << c.dead;
        EXPECT_EQ(bullet->buttonUse->gameObject().activeSelf(), c.bulletUse) << s << c.dead;
        EXPECT_EQ(bullet->objectCheck->activeSelf(), c.bulletCheck) << s << c.dead;
        GameShop()->OnClickClose();
    }
    // The last case left the player BIG and dead, either of which hides the button too. Both are
    // undone so that the empty stock is the only reason left.
    player->isDie = false;
    game::GameData::playerState = PlayerState::NORMAL;
    game::DataManager::SetNumberMushroom(0);
    gui->OnClickShop();
    Frame();
    EXPECT_FALSE(mushroom->buttonUse->gameObject().activeSelf()) << "no stock, no use";
}

TEST_F(ShopTest, ABulletPowerUpUsedOnANormalPlayerGoesThroughTheMushroomFirst) {
    BuildAndPlay();
    ASSERT_EQ(player->currentState, PlayerState::NORMAL);
    // Two in stock shows what the use costs: the player climbs two stages, yet just one bullet is
    // spent, leaving 1.
    game::DataManager::SetNumberBullet(2);
    gui->OnClickShop();
    Frame();
    game::PanelShopItem* bullet = Row(GameShop(), Item::BULLET);
    bullet->buttonUse->onClick();
    EXPECT_EQ(player->currentState, PlayerState::SPECIAL) << "mushroom to BIG, then SPECIAL";
    EXPECT_EQ(game::DataManager::NumberBullet(), 1);
    EXPECT_EQ(GameShop()->textBullet->text, "x1");
    EXPECT_TRUE(bullet->objectCheck->activeSelf());
    EXPECT_FALSE(bullet->buttonUse->gameObject().activeSelf());
    EXPECT_TRUE(Row(GameShop(), Item::MUSHROOM)->objectCheck->activeSelf());
    GameShop()->OnClickClose();
    // The grow is given its time only after the shop has closed, to see that it does not leave the
    // world frozen.
    Run(2);
    EXPECT_EQ(engine::Time::timeScale, 1) << "the grow ends once the shop has closed";
}

TEST_F(ShopTest, FreeCoinsInTheShopStartTheCooldownOfTheMenuAndStartButtons) {
    BuildWithAds();
    game::PanelShopMenuController* shop = OpenMenuShop();
    // The cast is unchecked and relies on the COIN row being built as a PanelShopItemCoin, the row
    // type with the countdown text.
    auto* coins = static_cast<game::PanelShopItemCoin*>(Row(shop, Item::COIN));
    // The start panel holds the world at scale 0, and the cooldown is set against Time::time, so
    // the world is set running before any waiting is done.
    engine::Time::timeScale = 1;
    Run(0.2f);
    EXPECT_EQ(coins->textTime->text, "Free");
    const int before = game::GameData::coin;
    Click(coins->buttonVideo);
    EXPECT_EQ(game::GameData::coin, before + 100);
    // The allowance of 0.2 covers the frames Click runs between the reward and this check.
    EXPECT_NEAR(game::Context::nextTimeFreeCoin, engine::Time::time + 90, 0.2);
    EXPECT_FALSE(coins->buttonVideo->interactable);
    EXPECT_EQ(coins->textTime->text, "01:30");
    // The start panel's free coins wait for the same time.
    const int videos = sdk->rewardedUnit.shows;
    ui.panelStartWorld->buttonFreeCoin->onClick();
    Frame();
    EXPECT_EQ(sdk->rewardedUnit.shows, videos);
    Run(90);
    EXPECT_EQ(coins->textTime->text, "Free");
    EXPECT_TRUE(coins->buttonVideo->interactable);
}

TEST_F(ShopTest, TheGameScreensShopPausesUntilItClosesAndNotAfterTheTimeRanOut) {
    BuildAndPlay();
    ASSERT_EQ(engine::Time::timeScale, 1);
    gui->buttonShop->onClick();
    // Checked with no frame in between: the pause has to take hold within the click itself, before
    // the level can move on.
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(play->isPause);
    EXPECT_TRUE(Shown(GameShop()));
    EXPECT_TRUE(GameShop()->isShopIngame);
    Click(GameShop()->buttonClose);
    EXPECT_FALSE(Shown(GameShop()));
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(play->isPause);

    // With the time run out the button must do nothing at all; a pause without a visible shop
    // would leave the player no way to resume.
    play->isEndGame = true;
    gui->buttonShop->onClick();
    EXPECT_FALSE(Shown(GameShop()));
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(ShopTest, TheStartShopComesFromThePoolOnceAndLeavesTheWorldFrozen) {
    BuildWithAds();
    // The start panel already holds the world at 0. Closing this shop must leave it there, unlike
    // the in-game shop, or the level would run behind the start panel.
    ASSERT_EQ(engine::Time::timeScale, 0);
    ui.panelStartWorld->buttonShop->onClick();
    // Read only after the click, which is what makes the shop and stores it in the gui.
    game::PanelShopController* start = gui->panelShopStart;
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(Shown(start));
    EXPECT_TRUE(start->isShopIngame);
    EXPECT_TRUE(start->isShopStart);
    EXPECT_EQ(&start->transform().parent()->gameObject(), &gui->gameObject());
    // Being the last child puts it above its siblings, the start panel among them.
    EXPECT_EQ(start->transform().parent()->children().back(), &start->transform())
        << "over the start panel";
    Click(start->buttonClose);
    EXPECT_FALSE(Shown(start));
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_FALSE(play->isPause);
    EXPECT_TRUE(Shown(ui.panelStartWorld));
    ui.panelStartWorld->buttonShop->onClick();
    EXPECT_EQ(gui->panelShopStart, start) << "made once, then shown again";
    EXPECT_TRUE(Shown(start));
}

TEST(ShopConfigTest, TheGameFileNamesEveryRowAndABadFileFallsBack) {
    // A plain TEST, since reading the configuration needs no scene.
    const game::ShopConfig& shop = game::ShopConfig::Shared();
    EXPECT_EQ(shop.items.size(), 4u);
    EXPECT_EQ(shop.bullets.size(), 6u);
    EXPECT_EQ(shop.characters.size(), 6u);
    EXPECT_EQ(shop.bullets[0].numberCoin, 0);
    // The daily rewards' prizes.
    for (int id : {3, 4}) {
        EXPECT_TRUE(shop.bullets[id].dailyLogin) << id;
        EXPECT_TRUE(shop.characters[id].dailyLogin) << id;
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "mq-shop-config-test.json";
    struct Case {
        const char* text;
        int skinOnePrice;
    };
    const game::ShopConfig fallback = game::ShopConfig::Fallback();
    // Only the bad part falls back. The empty first entry leaves skin 0 alone and the second
    // prices skin 1: 42 is taken, while -5 and "a lot" are refused and give the fallback's price.
    // Naming two skins still yields six rows, the rest being filled in.
    const Case cases[] = {
        {"not json", fallback.characters[1].numberCoin},
        {R"({"characters": [{}, {"numberCoin": 42}]})", 42},
        {R"({"characters": [{}, {"numberCoin": -5}]})", fallback.characters[1].numberCoin},
        {R"({"characters": [{}, {"numberCoin": "a lot"}]})", fallback.characters[1].numberCoin},
    };
    for (const Case& c : cases) {
        // The stream is a temporary, destroyed at the end of this statement, so the text is
        // flushed and the file closed before Load reads it.
        std::ofstream(path) << c.text;
        const game::ShopConfig read = game::ShopConfig::Load(path);
        EXPECT_EQ(read.characters.size(), 6u) << c.text;
        EXPECT_EQ(read.items.size(), fallback.items.size()) << c.text;
        EXPECT_EQ(read.characters[1].numberCoin, c.skinOnePrice) << c.text;
    }
    std::filesystem::remove(path);
    // A missing file is treated like an unreadable one and gives the fallback's rows.
    EXPECT_EQ(game::ShopConfig::Load("/nonexistent/shop.json").bullets.size(), 6u);
}

}  // namespace
