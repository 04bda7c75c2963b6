/*
 * Checks how the cheat panel steps through the worlds and saves the choice, and how the main menu
 * words its countdown. A panel takes its starting choice from the setting Cheat_World when it
 * opens, so a stored value has to be written before Open. The arrow buttons then move a choice
 * held by the panel, and the save button carries it into the settings and GameData::world.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/menus/MainMenuController.h"
#include "game/menus/PanelCheat.h"
#include "tests/game/support/TemporarySettings.h"

namespace game {
namespace {

struct PanelCheatTest : ::testing::Test {
    // The panel as the menu builds it: hidden, with its buttons and label, opened by a tap.
    PanelCheat* Open() {
        engine::GameObject* root = world.CreateGameObject("PanelCheat");
        // Hidden while the pointers are filled in, so that the activation at the end opens a panel
        // that has its buttons and label.
        root->SetActive(false);
        auto* panel = root->AddComponent<PanelCheat>();
        auto button = [&](const char* name) {
            return world.CreateGameObject(name, &root->transform())->AddComponent<engine::Button>();
        };
        panel->buttonIncreaseWord = button("ButtonIncreaseWorld");
        panel->buttonDecreaseWorld = button("ButtonDecreaseWorld");
        panel->buttonAddCoin = button("ButtonAddCoin");
        panel->buttonSave = button("ButtonSave");
        panel->textWorld =
            world.CreateGameObject("TextWorld", &root->transform())->AddComponent<engine::Text>();
        root->SetActive(true);
        return panel;
    }
    engine::World world;
    game_test::TemporarySettings settings{"mq-cheat"};
};

TEST_F(PanelCheatTest, StepsThroughTheWorldsWithinTheirLimits) {
    struct Case {
        const char* stored;
        int increases, decreases;
        const char* shown;
        bool canIncrease, canDecrease;
    };
    // A world has four levels and there are eight worlds. The increases are clicked before the
    // decreases: from 3_2, nine steps up reach 5_3 and nine steps down lead back.
    const Case cases[] = {
        {"1_1", 0, 0, "World 1_1", true, false},
        {"1_1", 0, 1, "World 1_1", true, false},  // nothing below the first level
        {"1_4", 1, 0, "World 2_1", true, true},   // over a world's end
        {"2_1", 0, 1, "World 1_4", true, true},
        {"8_3", 1, 0, "World 8_4", false, true},
        {"8_4", 2, 0, "World 8_4", false, true},  // nothing past the last
        {"3_2", 9, 9, "World 3_2", true, true},
        {"9_9", 0, 0, "World 1_1", true, false},  // a damaged choice starts over
        {"x", 1, 0, "World 1_2", true, true},
    };
    for (const Case& c : cases) {
        engine::Settings::SetString("Cheat_World", c.stored);
        // A new panel is made for each row, as the stored choice is picked up on opening.
        PanelCheat* panel = Open();
        for (int i = 0; i < c.increases; ++i)
            panel->buttonIncreaseWord->onClick();
        for (int i = 0; i < c.decreases; ++i)
            panel->buttonDecreaseWorld->onClick();
        EXPECT_EQ(panel->textWorld->text, c.shown) << c.stored;
        EXPECT_EQ(panel->buttonIncreaseWord->interactable, c.canIncrease) << c.stored;
        EXPECT_EQ(panel->buttonDecreaseWorld->interactable, c.canDecrease) << c.stored;
        // The clicks change the label but not worldString, which keeps the text as it was stored:
        // "9_9" stays there while the label reads "World 1_1".
        EXPECT_EQ(panel->worldString, c.stored);
    }
}

TEST_F(PanelCheatTest, SaveAppliesTheChoiceAndAReopenedPanelShowsIt) {
    GameData::world = "1_1";
    PanelCheat* panel = Open();
    panel->buttonAddCoin->onClick();
    panel->buttonAddCoin->onClick();
    EXPECT_EQ(GameData::coin, 100000) << "set, not added";
    EXPECT_EQ(engine::Settings::GetInt("Coin", 0), 100000);
    // Five steps from 1_1 pass 1_2, 1_3, 1_4 and 2_1 and end on 2_2.
    for (int i = 0; i < 5; ++i)
        panel->buttonIncreaseWord->onClick();
    panel->buttonSave->onClick();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(GameData::world, "2_2");
    EXPECT_EQ(engine::Settings::GetString("World", ""), "2_2");
    EXPECT_EQ(engine::Settings::GetString("Cheat_World", ""), "2_2");

    // The callback still runs on the hidden panel and moves its choice to 2_3; opening the panel
    // again reads the saved 2_2 back.
    panel->buttonIncreaseWord->onClick();  // a change left unsaved
    panel->gameObject().SetActive(true);
    EXPECT_EQ(panel->textWorld->text, "World 2_2");
}

TEST(MainMenuCountdownTest, TextsOfTheFreeCoinCooldown) {
    struct Case {
        float left;
        const char* text;
    };
    // Part seconds are rounded up before the split into minutes: 60.5 becomes 61 and reads 01:01,
    // and 0.01 reads 00:01, so 00:00 is not shown while time is left.
    const Case cases[] = {{90, "01:30"}, {89.99f, "01:30"}, {60.5f, "01:01"}, {59.5f, "01:00"},
                          {60, "01:00"}, {10, "00:10"},     {5, "00:05"},     {0.01f, "00:01"}};
    for (const Case& c : cases)
        EXPECT_EQ(MainMenuController::CountdownText(c.left), c.text) << c.left;
}

}  // namespace
}  // namespace game
