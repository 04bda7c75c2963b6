/*
 * Checks how input scripts are parsed and when their events fire. Parse turns text into events and
 * collects a message for each bad line; Apply feeds due events into the static Input state, by
 * frame number or by unscaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/scenes/InputScript.h"

using game::InputScript;

TEST(InputScript, ParsesFramesTimesKeysAndControlsAndReportsBadLines) {
    std::vector<std::string> errors;
    InputScript script = InputScript::Parse(
        "# run and jump\n"
        "10 D press\n"
        "t2.5 Space release   # by seconds of the run\n"
        "30 ui:jump press\n"
        "x1 D press\n"
        "40 Nope press\n"
        "50 D hold\n"
        "60 D\n",
        errors);
    ASSERT_EQ(script.events().size(), 3u);
    EXPECT_EQ(script.events()[0].frame, 10);
    EXPECT_TRUE(script.events()[0].press);
    EXPECT_DOUBLE_EQ(script.events()[1].time, 2.5);
    EXPECT_FALSE(script.events()[1].press);
    EXPECT_EQ(script.events()[2].control, "jump");
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("line 5"), std::string::npos);
    EXPECT_NE(errors[1].find("unknown key"), std::string::npos);
}

// A panel that freezes the game stops game time; an event by time still comes, so a script can
// answer the panel.
TEST(InputScript, AnEventByTimeFiresWhileThePanelFreezesTheGame) {
    std::vector<std::string> errors;
    InputScript script = InputScript::Parse("t2.5 Space press\n", errors);
    ASSERT_TRUE(errors.empty());
    // Input and Time are static and outlive a test, so both are reset before and after.
    engine::Input::Reset();
    engine::Time::Reset();
    engine::World world;
    engine::Time::timeScale = 0;
    engine::Time::unscaledTime = 2.0;
    // At 2.0 seconds the event is not due yet.
    script.Apply(world, 120);
    EXPECT_FALSE(engine::Input::GetKey(engine::Key::Space));
    engine::Time::unscaledTime = 2.5;
    script.Apply(world, 150);
    EXPECT_TRUE(engine::Input::GetKey(engine::Key::Space));
    EXPECT_EQ(engine::Time::time, 0);
    engine::Time::Reset();
    engine::Input::Reset();
}
