// The autoplay bot plays world 1 (and world 2) from a fresh save inside the real game scenes, and a
// player's finger answers every panel the way a keen player would: the start panel (the bot taps
// it), a revive for videos after a death, the bonus wheel's triple and the level-complete double
// for videos, five stars when the rating is asked for, OK on the world-end screen. The ads are the
// scripted SDK: every video is watched to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Platform.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/storage/Settings.h"
#include "engine/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelContinue.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/menus/BasePopup.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/PanelRate.h"
#include "game/scenes/GameScenes.h"
#include "game/templates/GameLayers.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/clock/FakeTrustedClock.h"
#include "tests/game/support/GameTestScene.h"
#include "tools/bot/AutoplayBot.h"

namespace game {
namespace {

constexpr int kTapEvery = 20;  // frames between two taps of the finger, so videos can end

class WorldOneBotRun : public game_test::GameTestScene {
protected:
    WorldOneBotRun() : GameTestScene("mq-world1", {.fakeClock = true, .resetTimeAtEnd = false}) {
        std::string error;
        platform::ads::AdSdk::Install(platform::ads::ScriptedAdSdk::FromScript("", error));
        BasePopup::StackPopup.clear();
        Context::isInit = false;
        Context::coinCollect = 0;
        RegisterGameScenes(world);
    }
    ~WorldOneBotRun() override {
        // The wheel saves the coins as it closes: let it do so while the store is still open.
        if (GUIManager* live = GUIManager::Instance())
            if (live->panelFreeCoin) live->panelFreeCoin->SetActive(false);
        BasePopup::StackPopup.clear();
        platform::ads::AdSdk::Install(nullptr);
    }

    // Opens the game at `level` as the headless driver does.
    void Open(const std::string& level) {
        Context::Init();
        GameData::world = level;
        world.scenes().LoadSceneImmediate("MainGame");
    }
    // Frames of play until `done` holds or `maxFrames` pass; false when they ran out.
    template <class Done>
    bool RunUntil(Done done, long maxFrames) {
        for (long frame = 0; frame < maxFrames; ++frame) {
            if (done()) return true;
            engine::Input::BeginFrame();
            Drive();
            world.Frame(kDt);
        }
        return done();
    }

    void Drive() {
        if (finger_) {
            engine::Input::SimulatePointer(finger_, at_.x, at_.y, engine::PointerPhase::Released);
            finger_ = 0;
        }
        if (world.activeScene().name() != "MainGame") return;
        GUIManager* gui = GUIManager::Instance();
        if (!gui) return;
        // A handle, not the address: the next scene's interface may reuse the old one's memory.
        if (gui_.Get() != gui) NewScene(gui);
        if (bot_ && !bot_->Done()) {
            bot_->Step(world);
            return;
        }
        if (++sinceTap_ < kTapEvery) return;
        AnswerPanels(*gui);
    }
    void NewScene(GUIManager* gui) {
        gui_ = gui;
        ++scenes;
        wheelDoubled_ = completeDoubled_ = endCounted_ = false;
        bot_.emplace();
    }
    void AnswerPanels(GUIManager& gui) {
        if (Shown(gui.panelContinue)) {
            Note("continue");
            Tap(gui.panelContinue->GetComponent<PanelContinue>()->buttonWatchAds);
            bot_.emplace();  // back in play after the revive
        } else if (Shown(gui.panelEndWorld)) {
            auto* end = gui.panelEndWorld->GetComponent<PanelEndWorld>();
            if (end->isFinish && !endCounted_) {
                Note("end world: " + end->textMessage->text);
                earned += Context::coinCollect;  // a castle's pickups count once
                endCounted_ = true;
            }
            if (end->isFinish) Tap(end->buttonOk);
        } else if (Shown(gui.panelFreeCoin)) {
            auto* wheel = gui.panelFreeCoin->GetComponent<PanelFreeCoinController>();
            if (!wheelDoubled_ && Shown(wheel->buttonDouble)) {
                Note("wheel");
                wheelBonus = wheel->coinBonus;
                earned += 7 * wheelBonus;
                wheelDoubled_ = true;
                Tap(wheel->buttonDouble);
            } else if (Shown(wheel->buttonCloseAfterDouble)) {
                Tap(wheel->buttonCloseAfterDouble);
            }
        } else if (Shown(gui.panelCompleteWorld)) {
            auto* complete = gui.panelCompleteWorld->GetComponent<PanelCompleteWorld>();
            if (!completeDoubled_) {
                Note("complete");
                collected = Context::coinCollect;
                earned += 2 * collected;
                completeDoubled_ = true;
                Tap(complete->buttonDoubleCoin);
            } else {
                Tap(complete->buttonContinue);
            }
        } else if (Shown(gui.panelRate)) {
            auto* rate = gui.panelRate->GetComponent<PanelRate>();
            if (rate->currentStar == 0) {
                Note("rate");
                Tap(rate->btnStars.back());
            } else {
                Tap(rate->buttonRate);
            }
        } else if (Shown(gui.panelGameOver)) {
            Note("game over");
        }
    }
    static bool Shown(const engine::GameObject* object) {
        return object && object->activeInHierarchy();
    }
    static bool Shown(const engine::Component* component) {
        return component && component->gameObject().activeInHierarchy();
    }
    // A finger on the control's centre this frame, lifted the next.
    void Tap(engine::Button* button) {
        if (!button || !Shown(button)) return;
        auto* rect = button->GetComponent<engine::RectTransform>();
        auto* canvas = button->gameObject().GetComponentInParent<engine::Canvas>();
        const float scale = canvas->ScaleFactor(engine::Screen::width, engine::Screen::height);
        // Where the hierarchy places it now: a control shown this frame has no layout yet.
        const engine::Vec2 c = rect->CurrentRect().center();
        at_ = {c.x * scale, engine::Screen::height - c.y * scale};
        finger_ = nextFinger_++;
        engine::Input::SimulatePointer(finger_, at_.x, at_.y, engine::PointerPhase::Pressed);
        sinceTap_ = 0;
    }
    void Note(const std::string& what) {
        if (seen.empty() || seen.back() != GameData::world + " " + what)
            seen.push_back(GameData::world + " " + what);
    }

    std::vector<std::string> seen;  // the panels answered, with the level saved at that moment
    int scenes = 0;                 // game scenes opened
    int wheelBonus = 0;             // the last wheel's amount before its triple
    int collected = 0;              // coins picked up, as the last level-complete panel had them
    int earned = 0;                 // what the panels answered should have added up to

private:
    std::optional<bot::AutoplayBot> bot_;
    engine::Handle<GUIManager> gui_;
    bool wheelDoubled_ = false, completeDoubled_ = false, endCounted_ = false;
    int sinceTap_ = 0;
    int finger_ = 0, nextFinger_ = 500;
    engine::Vec2 at_;
};

std::string Seen(const std::vector<std::string>& seen) {
    std::string all;
    if (BasePopup* popup = BasePopup::CurrentPopup())
        all = "popup " + popup->gameObject().name() + " " + popup->DumpStack().dump() + "; ";
    for (const std::string& entry : seen)
        all += entry + "; ";
    return all;
}

// 1_1 to its end, then every panel of a finished level with the videos watched, to the start
// panel of 1_2.
TEST_F(WorldOneBotRun, FirstLevelThroughTheWheelAndTheCompletePanelWithVideos) {
    Open("1_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "1_2"; }, 60 * 120))
        << "the bot finishes 1_1; " << Seen(seen);
    const int before = GameData::coin;
    ASSERT_TRUE(RunUntil([this] { return scenes == 2; }, 60 * 60)) << Seen(seen);
    EXPECT_EQ(seen, (std::vector<std::string>{"1_2 wheel", "1_2 complete"}));
    EXPECT_EQ(DataManager::Coin(), before + 7 * wheelBonus + collected)
        << "the wheel's amount seven times, the coins picked up twice";
    EXPECT_GT(wheelBonus, 0);
    EXPECT_TRUE(Shown(GUIManager::Instance()->panelStartWorld)) << "1_2 waits on its start panel";
    EXPECT_EQ(GameData::world, "1_2");
}

// The whole world to the saved "2_1" without a death: every level's wheel and complete panel,
// the rating offer after the third win, the world-end message; the coins it earned are in the
// settings file as a new start of the game would read them.
TEST_F(WorldOneBotRun, WorldOneThroughEveryPanelToTheSecondWorld) {
    Open("1_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "2_1"; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"1_2 wheel", "1_2 complete", "1_3 wheel", "1_3 complete",
                                        "1_4 wheel", "1_4 complete", "1_4 rate",
                                        "1_4 end world: HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE"}))
        << Seen(seen);
    EXPECT_FALSE(DataManager::ShowRate());
    EXPECT_GT(earned, 0);
    EXPECT_EQ(DataManager::Coin(), earned)
        << "each level's pickups twice and its wheel's amount seven times, the castle's once";
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "2_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

// World 2 the same way from a fresh save at 2_1 to the saved "3_1": the bot keeps to the pole in
// 2_1 (the pearl vault's warp is another way on), every level's panels, the castle's end.
class WorldTwoPanelsRun : public WorldOneBotRun {};

TEST_F(WorldTwoPanelsRun, FromAFreshSaveAt2_1ThroughEveryPanelToTheThirdWorld) {
    Open("2_1");
    ASSERT_TRUE(RunUntil([] { return DataManager::World() == "3_1"; }, 60 * 60 * 30)) << Seen(seen);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"2_2 wheel", "2_2 complete", "2_3 wheel", "2_3 complete",
                                        "2_4 wheel", "2_4 complete", "2_4 rate",
                                        "2_4 end world: HAHA! YOUR PRINCESS IS IN ANOTHER CASTLE"}))
        << Seen(seen);
    EXPECT_GT(earned, 0);
    auto store = engine::SettingsStore::Open(folder() / "settings.db");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString("World", ""), "3_1");
    EXPECT_EQ(store->GetInt("Coin", -1), earned);
}

}  // namespace
}  // namespace game
