// A game scene in which the autoplay bot plays from a fresh save inside the real game scenes, and a
// player's finger answers every panel the way a keen player would: the start panel (the bot taps
// it), a revive for videos after a death, the bonus wheel's triple and the level-complete double
// for videos, five stars when the rating is asked for, OK on the world-end screen. The ads are the
// scripted SDK: every video is watched to the end.
#pragma once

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
namespace bot_run {

constexpr int kTapEvery = 20;  // frames between two taps of the finger, so videos can end

class BotRunScene : public game_test::GameTestScene {
protected:
    explicit BotRunScene(const std::string& folderPrefix)
        : GameTestScene(folderPrefix, {.fakeClock = true, .resetTimeAtEnd = false}) {
        std::string error;
        platform::ads::AdSdk::Install(platform::ads::ScriptedAdSdk::FromScript("", error));
        BasePopup::StackPopup.clear();
        Context::isInit = false;
        Context::coinCollect = 0;
        RegisterGameScenes(world);
    }
    ~BotRunScene() override {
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
                // After a castle's key the pickups are counted already (see the world-end screen
                // above): the video adds them once more.
                earned += (endCounted_ ? 1 : 2) * collected;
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

inline std::string Seen(const std::vector<std::string>& seen) {
    std::string all;
    if (BasePopup* popup = BasePopup::CurrentPopup())
        all = "popup " + popup->gameObject().name() + " " + popup->DumpStack().dump() + "; ";
    for (const std::string& entry : seen)
        all += entry + "; ";
    return all;
}

}  // namespace bot_run
}  // namespace game
