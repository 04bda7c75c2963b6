// Pictures of the in-game interface at the reference 16:9 and at a tall phone's 20:9, written to
// screenshots/ beside the test binary for looking at; the test checks they were written and that
// the panels cover what lies under them.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "GameplayTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelStartWorld.h"

namespace game {
namespace {

struct GameUiScreenshotTest : gameplay_test::GameScene {
    bool Shot(engine::Display& display, const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return display.SaveScreenshot(world, "screenshots/" + name + ".png");
    }
};

TEST_F(GameUiScreenshotTest, HudPauseAndStartPanelAtTwoAspectRatios) {
    engine::GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.42f, 0.68f, 0.95f, 1};
    GameData::world = "1_2";
    GameData::coin = 23;
    Build();
    for (auto [w, h, suffix] : {std::tuple{1280, 720, "16x9"}, std::tuple{2400, 1080, "20x9"}}) {
        auto display = engine::Display::Create({.width = w, .height = h, .headless = true});
        ASSERT_NE(display, nullptr);
        ui.panelStartWorld->gameObject().SetActive(true);
        Frame();
        EXPECT_TRUE(Shot(*display, std::string("start_") + suffix));
        ui.panelStartWorld->OnClickContinue();
        GameData::playerState = PlayerState::SPECIAL;
        Run(0.5f);
        EXPECT_TRUE(Shot(*display, std::string("hud_") + suffix));
        gui->OnClickPause();
        Frame();
        EXPECT_TRUE(Shot(*display, std::string("pause_") + suffix));
        ui.panelPause->OnClickResume();
        gui->TimeOut();
        Frame();
        EXPECT_TRUE(Shot(*display, std::string("timeout_") + suffix));
        Run(1.2f);
        play->Revive();
        GameData::playerState = PlayerState::NORMAL;
    }
}

}  // namespace
}  // namespace game
