// The shop as a player meets it in the game's own executable: buy and choose a skin or a bullet
// kind in the main menu's shop, play 1_1, and find it worn or fired there.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/game/support/GameExecutable.h"
#include "tests/game/support/TestRunFolder.h"

namespace {

namespace fs = std::filesystem;
using Outcome = game_test::GameOutcome;

// Frame numbers: the level's start panel waits on a frozen clock, which seconds would not pass.
std::string Tap(int frame, const std::string& control) {
    return std::to_string(frame) + " ui:" + control + " press\n" + std::to_string(frame + 2) +
           " ui:" + control + " release\n";
}

class ShopRun : public ::testing::Test {
protected:
    // A save with `coins` and the power state `state`, then the menu's shop: the tab, buy, use,
    // close, play, and the start panel's continue once the level is up.
    Outcome BuyAndPlay(int coins, int state, const std::string& tab, const std::string& good,
                       const std::string& extra, const std::string& args) {
        {
            fs::create_directories(SaveFile().parent_path());
            auto store = engine::SettingsStore::Open(SaveFile());
            store->SetInt("Coin", coins);
            store->SetInt("PlayerState", state);
        }
        const std::string script = Tap(190, "ButtonShop") + Tap(210, tab) +
                                   Tap(230, "ButtonBuy" + good) + Tap(250, "ButtonUse" + good) +
                                   Tap(270, "ButtonCloseShop") + Tap(290, "ButtonPlay") +
                                   Tap(450, "ButtonContinue") + extra;
        Outcome run = game_test::RunGameExecutable(MQ_GAME_BINARY, run_.path(), args, script);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.dump.is_object());
        for (const auto& line : run.dump["errors"])
            EXPECT_EQ(line.get<std::string>().find("no on-screen control"), std::string::npos)
                << line;
        return run;
    }
    fs::path SaveFile() const { return run_.path() / "save" / "settings.db"; }

    game_test::TestRunFolder run_{"mq-shop"};
};

TEST_F(ShopRun, ASkinBoughtAndChosenInTheMenuIsWornInTheNextLevel) {
    Outcome run = BuyAndPlay(1000, 0, "ToggleCharacters", "Skin1", "", "--frames 520");
    const nlohmann::json& d = run.dump;
    EXPECT_EQ(d["scene"], "MainGame");
    EXPECT_EQ(d["player"]["skinHead"], "skin1_normal_head");
    EXPECT_EQ(d["gameData"]["coin"], 1000 - 300) << "Kuro's price";
    auto store = engine::SettingsStore::Open(SaveFile());
    EXPECT_EQ(store->GetInt("CurrentSkin", 0), 1);
    EXPECT_EQ(store->GetInt("Skin_1", 0), 1);
}

TEST_F(ShopRun, ABulletKindBoughtAndChosenInTheMenuIsFiredInTheNextLevel) {
    const fs::path shot = run_.path() / "fire.png";
    Outcome run = BuyAndPlay(1000, 2, "ToggleBullets", "Bullet1",
                             "470 D press\n476 D release\n500 J press\n504 J release\n",
                             "--frames 530 --screenshot 520:" + shot.string());
    const nlohmann::json& d = run.dump;
    EXPECT_EQ(d["player"]["bullet"], "Shot/FireBolt");
    EXPECT_EQ(d["player"]["skinHead"], "skin0_special_head");
    EXPECT_EQ(d["gameData"]["coin"], 1000 - 300) << "the fireball's price";
    bool fired = false;
    for (const auto& line : d["audio"])
        fired |= line.get<std::string>().find("fire") != std::string::npos;
    EXPECT_TRUE(fired) << d["audio"].dump();
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
