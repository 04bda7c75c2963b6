// The main menu and start-up as a player meets them, run by the game's own executable from a
// fresh save and judged by its state dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/SettingsStore.h"
#include "tests/game/support/GameExecutable.h"
#include "tests/game/support/TestRunFolder.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Outcome = game_test::GameOutcome;

// The menu is up well before three seconds from a fresh start.
constexpr double kMenuUp = 3;

// A press at `at` seconds and the release two frames later.
std::string Tap(double at, const std::string& control) {
    // snprintf cuts text that does not fit, which would spoil the release line. About 30
    // characters are fixed, so a control name may have up to 64.
    char line[160];
    // A tap at 3 seconds becomes a press at t3.000 and a release at t3.033. The two are separate
    // events on different frames, as a real tap would be.
    std::snprintf(line, sizeof line, "t%.3f %s press\nt%.3f %s release\n", at, control.c_str(),
                  at + 2.0 / 60, control.c_str());
    return line;
}

// Runs within one test share a folder and so the save in it: a second Play is the next start of
// the same game. A new test begins with a fresh one.
class MainMenuRun : public ::testing::Test {
protected:
    // Every run here has to end with exit code 0. The checks are EXPECT ones because GoogleTest's
    // ASSERT macros cannot be used in a function that returns a value.
    Outcome Play(const std::string& args, const std::string& script) {
        Outcome run = game_test::RunGameExecutable(MQ_GAME_BINARY, run_.path(), args, script);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.dump.is_object());
        return run;
    }
    // The reference points into the run's dump, so it must not be used after that run is assigned
    // again. A lookup in a const json adds nothing, so the name has to be present in the dump.
    static const json& Button(const Outcome& run, const char* name) {
        return run.dump["menu"]["buttons"][name];
    }
    // Returns a copy of the popup on top, or a json null when none is visible.
    static json TopPopup(const Outcome& run) {
        const json& popups = run.dump["ads"]["popups"];
        // Goes from the back, since the last visible popup is the one on top; popups that are no
        // longer visible can still be in the list.
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if ((*it)["visible"] == true) return *it;
        return nullptr;
    }
    // The file that the game loads its save from. Tests open it before the first run to prepare a
    // player, or after a run to see what was kept.
    fs::path SaveFile() const { return run_.path() / "save" / "settings.db"; }

    game_test::TestRunFolder run_{"mq-menu"};
};

TEST_F(MainMenuRun, AFreshStartShowsTheMenuWithItsServicesStarted) {
    Outcome run = Play("--seconds 3.5", "");
    const json& d = run.dump;
    EXPECT_EQ(d["scene"], "MainMenu");
    for (const char* shown :
         {"ButtonPlay", "ButtonSound", "ButtonRate", "ButtonFreeCoin", "ButtonShop"})
        EXPECT_TRUE(Button(run, shown)["shown"]) << shown;
    EXPECT_FALSE(Button(run, "ButtonCheat")["shown"]);
    // Nothing played yet: no daily button and no daily panel, though a reward is open.
    EXPECT_TRUE(d["context"]["hasDailyReward"]);
    EXPECT_FALSE(Button(run, "ButtonDailyLogin")["shown"]);
    EXPECT_TRUE(d["menu"]["panels"].empty());
    EXPECT_EQ(d["menu"]["textFreeCoin"], "Free");
    EXPECT_EQ(d["menu"]["soundIcon"], "on");
    EXPECT_TRUE(d["ads"]["banner"]["wanted"]);
    // Start-up: four reminders, the services' check passed and the remote values applied.
    ASSERT_EQ(d["notifications"].size(), 4u);
    EXPECT_EQ(d["notifications"][0]["delayHours"], 24);
    EXPECT_EQ(d["notifications"][3]["delayHours"], 120);
    EXPECT_TRUE(d["context"]["isInit"]);
    EXPECT_TRUE(d["remoteConfig"]["servicesInitialized"]);
    EXPECT_EQ(d["remoteConfig"]["state"], "applied (fetched)");
    EXPECT_EQ(d["remoteConfig"]["values"]["TimeShowAds"], 60.0);
    // One audio line that mentions the menu is enough, wherever it stands in the list.
    bool music = false;
    for (const auto& line : d["audio"])
        music |= line.get<std::string>().find("menu") != std::string::npos;
    EXPECT_TRUE(music) << d["audio"].dump();
}

TEST_F(MainMenuRun, TheSoundButtonSwitchesItsIconAndIsRemembered) {
    // Three starts on one save: a tap turns the sound off, a start without input shows that it
    // stayed off, and another tap turns it on again.
    Outcome run = Play("--seconds 3.5", Tap(kMenuUp, "ui:ButtonSound"));
    EXPECT_FALSE(run.dump["menu"]["isSoundOn"]);
    EXPECT_EQ(run.dump["menu"]["soundIcon"], "off");
    run = Play("--seconds 3.5", "");
    EXPECT_EQ(run.dump["menu"]["soundIcon"], "off") << "the next start";
    run = Play("--seconds 3.5", Tap(kMenuUp, "ui:ButtonSound"));
    EXPECT_EQ(run.dump["menu"]["soundIcon"], "on");
}

TEST_F(MainMenuRun, AFinishedFreeCoinVideoStartsTheCooldown) {
    // The first tap watches the video, which the --ads script lets finish at once. The second
    // comes 0.2 seconds later, when the cool-down is already running.
    std::string script = Tap(kMenuUp, "ui:ButtonFreeCoin") + Tap(3.2, "ui:ButtonFreeCoin");
    Outcome run = Play("--seconds 3.5 --ads \"video ready; video finished\"", script);
    EXPECT_EQ(run.dump["menu"]["textFreeCoin"], "01:30");
    EXPECT_FALSE(Button(run, "ButtonFreeCoin")["interactable"]);
    // The save began without coins, so the total is the reward itself. It is checked as a range
    // here, and the popup below must name exactly this amount.
    int coins = run.dump["gameData"]["coin"];
    EXPECT_GE(coins, 50);
    EXPECT_LT(coins, 150) << "one reward: the tap during the cool-down did nothing";
    json popup = TopPopup(run);
    EXPECT_EQ(popup["title"], "Congratulation");
    EXPECT_EQ(popup["message"], "You got " + std::to_string(coins) + " coins");
    EXPECT_EQ(popup["yes"], "Claim");
    EXPECT_TRUE(run.dump["ads"]["banner"]["wanted"]);

    // 59.5 seconds before the end it reads 01:00; at the end, Free again.
    double end = run.dump["context"]["nextTimeFreeCoin"];
    // The end time is in seconds of the run, so it can set the length of the next one. Each later
    // run repeats the tap at the same moment, so its cool-down ends at the same time as the first
    // one's. Seconds are rounded up in the text: 59.5 left reads as a full minute.
    run = Play("--seconds " + std::to_string(end - 59.5) + " --ads \"video ready; video finished\"",
               Tap(kMenuUp, "ui:ButtonFreeCoin"));
    EXPECT_EQ(run.dump["menu"]["textFreeCoin"], "01:00");
    // Slightly past the end, so the last frame surely falls after the cool-down.
    run = Play("--seconds " + std::to_string(end + 0.05) + " --ads \"video ready; video finished\"",
               Tap(kMenuUp, "ui:ButtonFreeCoin"));
    EXPECT_EQ(run.dump["menu"]["textFreeCoin"], "Free");
    EXPECT_TRUE(Button(run, "ButtonFreeCoin")["interactable"]);
}

TEST_F(MainMenuRun, ASkippedOrFailedFreeCoinVideoLeavesTheButtonOn) {
    // Both rounds use the same save, so a coin total of 0 in the second also shows that the first
    // left nothing behind.
    for (const char* outcome : {"skipped", "failed"}) {
        Outcome run =
            Play(std::string("--seconds 3.5 --ads \"video ready; video ") + outcome + "\"",
                 Tap(kMenuUp, "ui:ButtonFreeCoin"));
        EXPECT_EQ(run.dump["menu"]["textFreeCoin"], "Free") << outcome;
        EXPECT_TRUE(Button(run, "ButtonFreeCoin")["interactable"]) << outcome;
        EXPECT_EQ(run.dump["gameData"]["coin"], 0) << outcome;
        EXPECT_TRUE(run.dump["ads"]["banner"]["wanted"]) << outcome;
    }
}

// Back (Escape, or the phone's back key) on each screen.
TEST_F(MainMenuRun, BackClosesTheTopPanelOrPopupAndAsksBeforeQuitting) {
    struct Case {
        const char* what;
        std::string script;
        const char* panel;  // the menu panel open at the end, or null
        const char* popup;  // the title of the popup on top at the end, or null
    };
    // The tap at 3 seconds opens something, and the one at 3.2 acts on what is then on top.
    const Case cases[] = {
        {"back on the menu asks", Tap(kMenuUp, "Escape"), nullptr, "Quit"},
        {"the phone's key too", Tap(kMenuUp, "Back"), nullptr, "Quit"},
        {"back again stays", Tap(kMenuUp, "Escape") + Tap(3.2, "Back"), nullptr, nullptr},
        {"Stay stays", Tap(kMenuUp, "Escape") + Tap(3.2, "ui:ButtonNo"), nullptr, nullptr},
        {"the shop opens", Tap(kMenuUp, "ui:ButtonShop"), "PanelShop", nullptr},
        {"back closes the shop", Tap(kMenuUp, "ui:ButtonShop") + Tap(3.2, "Escape"), nullptr,
         nullptr},
        {"its close button too", Tap(kMenuUp, "ui:ButtonShop") + Tap(3.2, "ui:ButtonCloseShop"),
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Outcome run = Play("--seconds 3.5", c.script);
        const json& panels = run.dump["menu"]["panels"];
        // A null panel is a check too: none may be open. The size is asserted before the first
        // element is read.
        if (c.panel) {
            ASSERT_EQ(panels.size(), 1u) << c.what;
            EXPECT_EQ(panels[0], c.panel) << c.what;
        } else {
            EXPECT_TRUE(panels.empty()) << c.what;
        }
        // Popups that were closed are skipped, so null means that none is left on screen.
        json popup = TopPopup(run);
        if (c.popup)
            EXPECT_EQ(popup["title"], c.popup) << c.what;
        else
            EXPECT_TRUE(popup.is_null()) << c.what << ": " << popup.dump();
        EXPECT_EQ(run.dump["scene"], "MainMenu") << c.what;
    }

    // Quit leaves the game at once.
    Outcome run = Play("--seconds 5", Tap(kMenuUp, "Escape") + Tap(3.2, "ui:ButtonYes"));
    // Five seconds were asked for, but the tap on Yes at 3.2 must end the run before 3.5. Play
    // also checks the exit code, so quitting counts as a normal end.
    EXPECT_LT(run.dump["time"].get<double>(), 3.5);

    // In a level, back pauses; again, it resumes.
    const std::string start = "5 ui:ButtonContinue press\n6 ui:ButtonContinue release\n";
    // A single press pauses, which shows both in the HUD's flag and in the stopped time scale.
    run = Play("--level 1_1 --frames 60", start + "30 Back press\n31 Back release\n");
    EXPECT_TRUE(run.dump["hud"]["isPause"]);
    EXPECT_EQ(run.dump["timeScale"], 0.0);
    // Escape at frame 30 pauses and Back at frame 40 resumes, so the two keys work as one.
    run = Play("--level 1_1 --frames 60",
               start + "30 Escape press\n31 Escape release\n40 Back press\n41 Back release\n");
    EXPECT_FALSE(run.dump["hud"]["isPause"]);
    EXPECT_EQ(run.dump["timeScale"], 1.0);
}

TEST_F(MainMenuRun, APlayerWhoHasPlayedGetsTheDailyPanelOnEntry) {
    {
        // No run has been made yet, so the save folder has to be created before the store can open
        // a file in it.
        fs::create_directories(SaveFile().parent_path());
        // The store lives only inside this block, so it is gone before the game opens the same
        // file.
        auto store = engine::SettingsStore::Open(SaveFile());
        store->SetInt("hasPlayGame", 1);
    }
    Outcome run = Play("--seconds 3.5", "");
    EXPECT_TRUE(Button(run, "ButtonDailyLogin")["shown"]);
    ASSERT_EQ(run.dump["menu"]["panels"].size(), 1u);
    EXPECT_EQ(run.dump["menu"]["panels"][0], "PanelDailyLogin");
    // The panel comes back on this start because its reward was not claimed, and only the tap on
    // its close button leaves the list empty.
    run = Play("--seconds 3.5", Tap(kMenuUp, "ui:ButtonCloseDailyLogin"));
    EXPECT_TRUE(run.dump["menu"]["panels"].empty());
}

// From the menu's daily reward into 1_2, where a video buys the mushroom on the boost panel;
// then in play the gift box over the first boxes is tapped, watched and its reward taken.
TEST_F(MainMenuRun, ADailyClaimABoostBoughtWithAVideoAndAGiftBoxOpenedInTheLevel) {
    {
        fs::create_directories(SaveFile().parent_path());
        auto store = engine::SettingsStore::Open(SaveFile());
        store->SetInt("hasPlayGame", 1);
        // Play opens the level named here, so the run goes straight to 1_2.
        store->SetString("World", "1_2");
    }
    // In frames: the level stands still behind its start panel, so its clock does not run.
    const std::string script =
        "180 ui:PanelDailyGift1 press\n183 ui:PanelDailyGift1 release\n"
        "210 ui:ButtonCloseDailyLogin press\n213 ui:ButtonCloseDailyLogin release\n"
        "240 ui:ButtonPlay press\n243 ui:ButtonPlay release\n"
        "600 ui:ButtonContinue press\n603 ui:ButtonContinue release\n"
        "690 ui:ButtonVideoMushroom press\n693 ui:ButtonVideoMushroom release\n"
        "900 ui:ButtonStart press\n903 ui:ButtonStart release\n"
        "930 ui:Gift press\n933 ui:Gift release\n"
        "1150 ui:ButtonClose press\n1153 ui:ButtonClose release\n";
    // At 60 frames a second the first tap, at frame 180, comes at the three seconds when the menu
    // is up. The long gaps, from 693 to 900 and from 933 to 1150, leave time for the two videos to
    // end before the next button is needed.
    Outcome run = Play("--frames 1200", script);
    const json& d = run.dump;
    EXPECT_EQ(d["scene"], "MainGame");
    const json& gift = d["gift"];
    // Asserted first, because the box is then read by its index.
    ASSERT_EQ(gift["boxes"].size(), 1u) << "1_2 has one gift box";
    EXPECT_EQ(gift["boxes"][0]["taken"], true);
    EXPECT_EQ(gift["videoGift"]["granted"], true);
    EXPECT_EQ(gift["videoGift"]["shown"], false) << "closed";
    // The gift's kind is not fixed, so the checks below depend on which one came.
    const std::string reward = gift["videoGift"]["type"];
    // Only a coin gift changes the total: 50 coins would make it 150 and the HUD text "x150",
    // while other gifts leave it at 100.
    const int giftCoins = reward == "COIN" ? gift["videoGift"]["amount"].get<int>() : 0;
    EXPECT_EQ(d["gameData"]["coin"], 100 + giftCoins) << "day 1 gives 100 coins";
    EXPECT_EQ(d["hud"]["coin"], "x" + std::to_string(100 + giftCoins));
    // The event may stand anywhere in the list, so the loop looks through all of them.
    bool giftVideo = false;
    for (const json& event : d["analytics"])
        giftVideo = giftVideo || event["name"] == "video_free_gift_ingame";
    EXPECT_TRUE(giftVideo);
    if (reward == "SHIELD") {
        EXPECT_TRUE(d["player"]["isActiveShield"]);
    }
    // This gift puts the player in state 2, above the state 1 that the mushroom gives, so the
    // checks for state 1 are left out in this case.
    if (reward == "BULLET") {
        EXPECT_EQ(d["player"]["state"], 2);
    }
    EXPECT_FALSE(d["context"]["hasDailyReward"]);
    // The video on the boost panel was counted once and its mushroom went into use.
    EXPECT_EQ(d["boost"]["frames"]["MUSHROOM"]["inUse"], true);
    EXPECT_EQ(d["boost"]["frames"]["MUSHROOM"]["numberWatchedVideo"], 1);
    if (reward != "BULLET") {
        EXPECT_EQ(d["gameData"]["playerState"], 1);
        EXPECT_EQ(d["player"]["state"], 1) << "the level starts with the player big";
    }
    EXPECT_EQ(d["timeScale"], 1.0);
    EXPECT_FALSE(d["hud"]["isPause"]);
    EXPECT_TRUE(d["panels"].empty());
    // Opened after the game has ended, so these values are what it really wrote to disk: the claim
    // moved the index to 1 and left a time.
    auto store = engine::SettingsStore::Open(SaveFile());
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("IndexDailyGift", 0), 1);
    EXPECT_FALSE(store->GetString("LastTimeClaimed", "").empty());
}

TEST_F(MainMenuRun, TheCheatPanelOnlyWithCheatsAndItsChoiceIsPlayedNext) {
    // The panel has to be open before its buttons can be tapped, and the save comes last so that
    // it takes in the level and the coins.
    std::string steps = Tap(kMenuUp, "ui:ButtonCheat");
    // Three taps at 3.2, 3.3 and 3.4 seconds take the level from 1_1 to 1_4. A tap lasts about
    // 0.033 seconds, so each is released before the next begins.
    for (int i = 0; i < 3; ++i)
        steps += Tap(3.2 + 0.1 * i, "ui:ButtonIncreaseWorld");
    steps += Tap(3.7, "ui:ButtonAddCoin") + Tap(3.8, "ui:ButtonSave");
    Outcome run = Play("--seconds 4 --cheats", steps);
    EXPECT_TRUE(Button(run, "ButtonCheat")["shown"]);
    // Saving has to close the panel without the daily panel taking its place in this run.
    EXPECT_TRUE(run.dump["menu"]["panels"].empty()) << "saving closed the panel";
    EXPECT_EQ(run.dump["gameData"]["world"], "1_4");
    EXPECT_EQ(run.dump["gameData"]["coin"], 100000);

    // Without --cheats there is no button; Play opens the chosen level through "Loading" (past
    // 1_1 the player counts as having played, so the daily panel comes first).
    run = Play("--seconds 3.5", Tap(kMenuUp, "ui:ButtonCheat"));
    EXPECT_FALSE(Button(run, "ButtonCheat")["shown"]);
    // Compares the whole list, so a cheat panel opened by the tap would fail the check as well.
    EXPECT_EQ(run.dump["menu"]["panels"], json::array({"PanelDailyLogin"}));
    // The daily panel has to be closed before Play is tapped. The longer run leaves time for the
    // loading scene between menu and level.
    run = Play("--seconds 7", Tap(kMenuUp, "ui:ButtonCloseDailyLogin") + Tap(3.2, "ui:ButtonPlay"));
    EXPECT_EQ(run.dump["scene"], "MainGame");
    EXPECT_EQ(run.dump["level"]["map"], "level1_4");
}

TEST_F(MainMenuRun, RemoteValuesAreKeptAndTheirNotificationHoursUsedAtTheNextStart) {
    fs::path remote = run_.path() / "remote.json";
    // The temporary stream closes with this statement, so the file is whole when the game fetches
    // it.
    std::ofstream(remote)
        << R"({"TimeShowAds": 45, "TimeLocalNoti": "6:12", "ConfigContinue": ""})";
    Outcome run = Play("--seconds 3.5 --remote-config " + remote.string(), "");
    // The new number applies within this same run, unlike the reminder hours, which were already
    // used when the values arrived.
    EXPECT_EQ(run.dump["remoteConfig"]["values"]["TimeShowAds"], 45.0);
    EXPECT_EQ(run.dump["remoteConfig"]["values"]["TimeLocalNoti"], "6:12");
    EXPECT_EQ(run.dump["remoteConfig"]["values"]["ConfigContinue"], "1:1")
        << "an empty revive list keeps the stored one";
    EXPECT_EQ(run.dump["notifications"].size(), 4u) << "this start used the stored hours";

    // The next start cannot fetch: it keeps what was activated and uses the new hours.
    fs::remove(remote);
    // The option still names the file, which is gone now, so the fetch fails and only values kept
    // from the last start can supply the 45.
    run = Play("--seconds 3.5 --remote-config " + remote.string(), "");
    EXPECT_EQ(run.dump["remoteConfig"]["values"]["TimeShowAds"], 45.0);
    EXPECT_NE(run.dump["remoteConfig"]["state"].get<std::string>().find("fetch failed"),
              std::string::npos);
    // "6:12" is a list of two delays, so two reminders, after 6 and 12 hours, replace the former
    // four.
    ASSERT_EQ(run.dump["notifications"].size(), 2u);
    EXPECT_EQ(run.dump["notifications"][0]["delayHours"], 6);
    EXPECT_EQ(run.dump["notifications"][1]["delayHours"], 12);
}

}  // namespace
