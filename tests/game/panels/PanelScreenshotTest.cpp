// Pictures of the level-end panels at the reference 16:9 and at a tall phone's 20:9, written to
// screenshots/ beside the test binary for looking at; the test checks they were written.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "PanelsTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/core/DataManager.h"

namespace game {
namespace {

struct PanelScreenshotTest : panels_test::PanelScene {
    void Shot(engine::Display& display, const std::string& name, const std::string& suffix) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(display.SaveScreenshot(world, "screenshots/" + name + "_" + suffix + ".png"))
            << name;
    }
    // Shows `panel` alone, lets it settle for `seconds` of real time and takes its picture.
    void ShowAndShoot(engine::Display& display, engine::GameObject* panel, const std::string& name,
                      const std::string& suffix, float seconds = 0.05f) {
        panel->SetActive(true);
        Run(seconds);
        Shot(display, name, suffix);
        panel->SetActive(false);
    }
};

TEST_F(PanelScreenshotTest, EveryLevelEndPanelAtTwoAspectRatios) {
    engine::GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.42f, 0.68f, 0.95f, 1};
    GameData::world = "3_4";
    GameData::coin = 120;
    GameData::reviveConfig = {1, 2};
    Context::coinCollect = 17;
    DataManager::SetCurrentSkin(3);
    BuildAndPlay();
    for (auto [w, h, suffix] : {std::tuple{1280, 720, "16x9"}, std::tuple{2400, 1080, "20x9"}}) {
        auto display = engine::Display::Create({.width = w, .height = h, .headless = true});
        ASSERT_NE(display, nullptr);
        play->numberRevive = 1;
        ShowAndShoot(*display, gui->panelContinue, "continue", suffix);
        ShowAndShoot(*display, gui->panelGameOver, "gameover", suffix);
        gui->panelGameOver->SetActive(true);
        GameOver()->textNotEnoughCoin->SetActive(true);
        Run(0.05f);
        Shot(*display, "gameover_notenough", suffix);
        gui->panelGameOver->SetActive(false);
        Wheel()->rangeRandom = {13, 14};
        ShowAndShoot(*display, gui->panelFreeCoin, "wheel_spinning", suffix, 0.8f);
        ShowAndShoot(*display, gui->panelFreeCoin, "wheel_stopped", suffix, 3.8f);
        ShowAndShoot(*display, gui->panelCompleteWorld, "complete", suffix);
        EndWorld()->speedText = 0.02f;
        engine::Time::timeScale = 1;  // the key is taken in play; the wheel froze the world
        ShowAndShoot(*display, gui->panelEndWorld, "endworld", suffix, 1.2f);
        gui->panelRate->SetActive(true);
        Run(0.05f);
        Rate()->Rate(4);
        Frame();
        Shot(*display, "rate", suffix);
        gui->panelRate->SetActive(false);
    }
}

}  // namespace
}  // namespace game
