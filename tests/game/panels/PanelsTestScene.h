#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../gameplay/GameplayTestScene.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/gameplay/PanelBoostItem.h"
#include "game/gameplay/PanelCompleteWorld.h"
#include "game/gameplay/PanelContinue.h"
#include "game/gameplay/PanelEndWorld.h"
#include "game/gameplay/PanelGameOver.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/PanelFreeCoinController.h"
#include "game/menus/PanelRate.h"
#include "game/services/MaxAdController.h"
#include "game/templates/SoundControllerTemplate.h"
#include "platform/ads/ScriptedAdSdk.h"
#include "platform/analytics/RecordingAnalytics.h"

namespace panels_test {

using VideoOutcome = platform::ads::ScriptedAdSdk::VideoOutcome;

// The headless game scene of the gameplay tests with the game's sound controller, the ad
// controller on the scripted SDK (videos ready, interstitials ready and never held back by the
// interval) and recorded analytics.
class PanelScene : public gameplay_test::GameScene {
protected:
    PanelScene() {
        auto recording = std::make_unique<platform::analytics::RecordingAnalytics>();
        analytics = recording.get();
        platform::analytics::Analytics::Install(std::move(recording));
        std::string error;
        auto scripted = platform::ads::ScriptedAdSdk::FromScript("", error);
        sdk = scripted.get();
        platform::ads::AdSdk::Install(std::move(scripted));
        game::DataManager::SetTimeShowAds(-1);
        game::Context::CallbackVideoSuccess = nullptr;
        game::Context::CallbackVideoFailed = nullptr;
        game::Context::nextTimeFreeCoin = 0;
        game::Context::isOutPipe = false;
        game::BasePopup::StackPopup.clear();
        game::ConfirmPopup::_instance.Reset();
        world.Instantiate(game::SoundControllerTemplate());
        ads = game::MaxAdController::Instance();
        ads->LoadAd();
    }
    ~PanelScene() override {
        // The wheel saves the coins as it closes: let it do so while the store is still open.
        if (game::GUIManager* live = game::GUIManager::Instance())
            if (live->panelFreeCoin) live->panelFreeCoin->SetActive(false);
        game::BasePopup::StackPopup.clear();
        platform::ads::AdSdk::Install(nullptr);
        platform::analytics::Analytics::Install(nullptr);
    }

    // The scene with its panels on the start panel, the first ads loaded.
    void BuildWithAds() {
        Build();
        Run(0.1f);
    }
    // The same, and play started from the start panel.
    void BuildAndPlay() {
        BuildWithAds();
        ui.panelStartWorld->OnClickContinue();
        // Levels past the first offer the boost items before play starts.
        if (gui->panelBoostItem && gui->panelBoostItem->gameObject().activeSelf())
            gui->panelBoostItem->OnClickStart();
        Frame();
    }
    template <class T>
    T* Panel(engine::GameObject* root) {
        return root ? root->GetComponent<T>() : nullptr;
    }
    game::PanelContinue* Continue() { return Panel<game::PanelContinue>(gui->panelContinue); }
    game::PanelGameOver* GameOver() { return Panel<game::PanelGameOver>(gui->panelGameOver); }
    game::PanelFreeCoinController* Wheel() {
        return Panel<game::PanelFreeCoinController>(gui->panelFreeCoin);
    }
    game::PanelCompleteWorld* Complete() {
        return Panel<game::PanelCompleteWorld>(gui->panelCompleteWorld);
    }
    game::PanelEndWorld* EndWorld() { return Panel<game::PanelEndWorld>(gui->panelEndWorld); }
    game::PanelRate* Rate() { return Panel<game::PanelRate>(gui->panelRate); }

    static bool Shown(const engine::Component* panel) {
        return panel && panel->gameObject().activeSelf();
    }
    using gameplay_test::GameScene::Shown;
    // Clicks `button` and lets a video it asks for play out with `outcome`.
    void Click(engine::Button* button, VideoOutcome outcome = VideoOutcome::Finished) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name();
        sdk->videoOutcome = outcome;
        button->onClick();
        for (int i = 0; i < 4; ++i)
            Frame();
        // A skipped or failed video leaves its notice up; it does not belong to the screen.
        if (game::BasePopup* popup = game::BasePopup::CurrentPopup())
            if (outcome != VideoOutcome::Finished) popup->OnClickYes();
    }
    std::vector<std::string> Events() const { return analytics->Names(); }
    bool Sent(const std::string& event) const {
        std::vector<std::string> names = Events();
        return std::find(names.begin(), names.end(), event) != names.end();
    }

    platform::ads::ScriptedAdSdk* sdk = nullptr;
    platform::analytics::RecordingAnalytics* analytics = nullptr;
    game::MaxAdController* ads = nullptr;
};

}  // namespace panels_test
