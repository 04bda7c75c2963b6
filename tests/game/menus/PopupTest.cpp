/*
 * Checks how popups stack, which callbacks run on the way out and in what order, and how the
 * confirm popup looks when drawn. Showing a popup puts it on top of a static stack and hides the
 * one below; closing it takes it off and brings that one back. ConfirmPopup also keeps one static
 * instance that is reused within a scene. Both statics outlive a test, so the fixture clears them
 * before it loads its first scene.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/BasePopup.h"
#include "game/menus/ConfirmPopup.h"
#include "game/menus/DamagedSettingsNotice.h"
#include "tests/game/support/TestRunFolder.h"

namespace game {
namespace {

using Calls = std::vector<std::string>;

// A second kind of popup, to stack under or over the confirm popup.
class NoticePopup : public BasePopup {};

class PopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        BasePopup::StackPopup.clear();
        // The instance could still refer to a popup from an earlier test's world.
        ConfirmPopup::_instance.Reset();
        // Both scenes are empty; they are there so that a scene change can destroy the objects of
        // the scene before.
        world.scenes().Register("MainMenu", [](engine::World&) {});
        world.scenes().Register("MainGame", [](engine::World&) {});
        world.scenes().LoadSceneImmediate("MainMenu");
    }
    // Runs while the world member is still alive, so the stack lets go of its popups before they
    // are destroyed.
    void TearDown() override { BasePopup::StackPopup.clear(); }

    // A live, shown NoticePopup with yes / no buttons and a close callback that is recorded.
    NoticePopup* MakeNotice(const std::string& name) {
        engine::GameObject* root = world.CreateGameObject(name);
        root->SetActive(false);
        auto* popup = root->AddComponent<NoticePopup>();
        // Walks over the addresses of the three button fields, so that one loop body creates each
        // button and stores it in its field.
        for (engine::Button** b : {&popup->buttonYes, &popup->buttonNo, &popup->buttonClose}) {
            engine::GameObject* o = world.CreateGameObject("Button", &root->transform());
            o->AddComponent<engine::RectTransform>();
            *b = o->AddComponent<engine::Button>();
        }
        // The name is captured by copy, because the callback runs long after the parameter has
        // gone.
        popup->callBackClose = [this, name] { calls.push_back(name + " close"); };
        // Activation alone shows the popup and puts it on the stack, so making a second notice
        // already hides the first.
        root->SetActive(true);
        return popup;
    }
    // Init hands back the same popup as long as its scene lives, so the title written into each
    // recorded call tells which showing it came from.
    ConfirmPopup* ShowConfirm(const std::string& title) {
        ConfirmPopup* popup = ConfirmPopup::Init();
        popup->ShowPopupYesNoWithClose(
            title, "message", [this, title] { calls.push_back(title + " yes"); },
            [this, title] { calls.push_back(title + " no"); }, "", "",
            [this, title] { calls.push_back(title + " close"); });
        return popup;
    }
    // Moves the record out and leaves an empty one, so the next check sees just the calls made
    // after this one.
    Calls Take() { return std::exchange(calls, {}); }

    engine::World world;
    Calls calls;
};

TEST_F(PopupTest, TheCloseCallbackRunsOnEveryWayOutAndBeforeYesOrNo) {
    struct Case {
        const char* button;
        Calls expected;
    };
    const Case cases[] = {{"yes", {"Reset close", "Reset yes"}},
                          {"no", {"Reset close", "Reset no"}},
                          {"close", {"Reset close"}}};
    for (const Case& c : cases) {
        // Each way out closes the popup, so it has to be shown anew for the next button.
        ConfirmPopup* popup = ShowConfirm("Reset");
        ASSERT_EQ(BasePopup::CurrentPopup(), popup);
        std::string which = c.button;
        engine::Button* button = which == "yes"  ? popup->buttonYes
                                 : which == "no" ? popup->buttonNo
                                                 : popup->buttonClose;
        button->onClick();
        EXPECT_EQ(Take(), c.expected) << c.button;
        EXPECT_FALSE(popup->gameObject().activeSelf()) << c.button;
        EXPECT_TRUE(BasePopup::StackPopup.empty()) << c.button;
    }
}

TEST_F(PopupTest, CaptionsDefaultToYesAndNoAndEachShortFormPicksItsButtons) {
    struct Case {
        const char* form;
        bool close, no;
    };
    for (const Case& c : {Case{"YesNoWithClose", true, true}, Case{"ConfirmWithClose", true, false},
                          Case{"ConfirmBox", false, false}}) {
        ConfirmPopup* popup = ConfirmPopup::Init();
        std::string form = c.form;
        if (form == "YesNoWithClose") popup->ShowPopupYesNoWithClose("T", "M");
        if (form == "ConfirmWithClose") popup->ShowPopupConfirmWithClose("T", "M");
        if (form == "ConfirmBox") popup->ShowConfirmBox("T", "M", {}, {}, "Claim");
        EXPECT_TRUE(popup->buttonYes->gameObject().activeSelf()) << c.form;
        EXPECT_EQ(popup->buttonClose->gameObject().activeSelf(), c.close) << c.form;
        EXPECT_EQ(popup->buttonNo->gameObject().activeSelf(), c.no) << c.form;
        EXPECT_EQ(popup->textYes->text, form == "ConfirmBox" ? "Claim" : "Yes") << c.form;
        // The caption is set even in the forms that hide the no button.
        EXPECT_EQ(popup->textNo->text, "No") << c.form;
        // Closes this showing before the next form uses the same popup.
        popup->OnClickYes();
    }
    ConfirmPopup::Init()->ShowPopup("T", "M", {}, {}, "Sure", "Never", {}, false, true);
    EXPECT_EQ(ConfirmPopup::_instance->textNo->text, "Never");
}

// A damaged settings file is set aside and a fresh one started; the player hears of it once,
// with the name and folder of the kept file, and never again once the fresh file opens cleanly.
TEST_F(PopupTest, ADamagedSettingsFileIsReportedOnceWithWhereItWasKept) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("mq-damaged-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the store opens it.
    std::ofstream(folder / "settings.db") << "these bytes are no database, but someone's coins";
    DamagedSettingsNotice::ResetForTest();
    engine::Settings::Bind(engine::SettingsStore::Open(folder / "settings.db"));
    // The path of the file that was set aside; it is empty when the store opened without damage.
    const fs::path kept = engine::Settings::Store().DamagedCopy();
    ASSERT_FALSE(kept.empty());
    EXPECT_TRUE(fs::exists(kept));

    DamagedSettingsNotice::ShowOnce();
    // The cast gives null both for an empty stack and for a popup of another type, so the
    // assertion below covers the two cases.
    auto* popup = dynamic_cast<ConfirmPopup*>(BasePopup::CurrentPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textTitle->text, DamagedSettingsNotice::kTitle);
    // The search goes through message(), which keeps the text as given. The label's text may have
    // line breaks put into it, and one of those could split a long path.
    EXPECT_NE(popup->message().find(kept.filename().string()), std::string::npos);
    EXPECT_NE(popup->message().find(folder.string()), std::string::npos);
    popup->buttonYes->onClick();
    EXPECT_EQ(BasePopup::CurrentPopup(), nullptr);
    DamagedSettingsNotice::ShowOnce();
    EXPECT_EQ(BasePopup::CurrentPopup(), nullptr) << "once per run";

    // With the once-per-run mark cleared again, the silence checked below comes from the cleanly
    // opened file and not from that mark.
    DamagedSettingsNotice::ResetForTest();  // the next run opens the fresh file
    engine::Settings::Bind(engine::SettingsStore::Open(folder / "settings.db"));
    EXPECT_TRUE(engine::Settings::Store().DamagedCopy().empty());
    DamagedSettingsNotice::ShowOnce();
    EXPECT_EQ(BasePopup::CurrentPopup(), nullptr);
    // The bound store was opened on a file in this folder, so it is let go before the folder is
    // deleted.
    engine::Settings::Bind(nullptr);
    fs::remove_all(folder);
}

TEST_F(PopupTest, TwoShowsInARowLeaveOnePopupWithTheSecondTextsAndCallbacks) {
    ShowConfirm("First");
    ConfirmPopup* popup = ShowConfirm("Second");
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
    EXPECT_EQ(popup->textTitle->text, "Second");
    popup->buttonYes->onClick();
    // No call of "First" is in the list: its callbacks were replaced without being run.
    EXPECT_EQ(Take(), (Calls{"Second close", "Second yes"}));

    BasePopup::CloseCurrentPopup();  // empty stack: nothing happens
    EXPECT_TRUE(Take().empty());
}

TEST_F(PopupTest, ClosingTheTopPopupShowsTheOneBelowWithoutClosingItAgain) {
    NoticePopup* a = MakeNotice("A");
    NoticePopup* b = MakeNotice("B");
    EXPECT_EQ(Take(), (Calls{"A close"})) << "showing B hides A";
    EXPECT_FALSE(a->gameObject().activeSelf());
    ConfirmPopup* c = ShowConfirm("C");
    EXPECT_EQ(Take(), (Calls{"B close"}));
    // Hidden popups keep their place: A and B are still on the stack below C.
    ASSERT_EQ(BasePopup::StackPopup.size(), 3u);

    c->OnClickNo();
    EXPECT_EQ(Take(), (Calls{"C close", "C no"})) << "A, already hidden, is not closed twice";
    EXPECT_TRUE(b->gameObject().activeSelf());
    EXPECT_EQ(BasePopup::CurrentPopup(), b);
    b->OnClickClose();
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);

    // Shown again after being hidden by hand: on top once, not twice.
    a->Hide();
    a->Show();
    EXPECT_EQ(BasePopup::StackPopup.size(), 1u);
    a->OnClickClose();
    EXPECT_FALSE(a->gameObject().activeSelf());
    EXPECT_TRUE(BasePopup::StackPopup.empty());
}

TEST_F(PopupTest, AfterASceneChangeInitMakesANewPopupAndTheDeadOneIsSkipped) {
    ConfirmPopup* first = ShowConfirm("Menu");
    // An odd scale set by hand, which the next showing must put back to 1.
    first->mainPanel->transform().SetLocalScale({0.2f, 0.2f, 1});
    first->OnClickClose();
    ConfirmPopup::Init()->ShowPopup("Again", "m");
    EXPECT_EQ(ConfirmPopup::_instance.Get(), first) << "kept hidden for reuse in its scene";
    EXPECT_EQ(first->mainPanel->transform().localScale().x, 1) << "every showing resets it";

    // The change of scene destroys the popup, so the instance tests as empty, but its entry stays
    // on the static stack; hence the size of 1 below.
    world.scenes().LoadSceneImmediate("MainGame");
    EXPECT_FALSE(ConfirmPopup::_instance);
    ASSERT_EQ(BasePopup::StackPopup.size(), 1u);
    NoticePopup* notice = MakeNotice("N");
    ConfirmPopup* second = ShowConfirm("Game");
    EXPECT_TRUE(second && second->gameObject().activeInHierarchy());
    EXPECT_EQ(second->textTitle->text, "Game");
    second->OnClickClose();
    EXPECT_EQ(BasePopup::CurrentPopup(), notice) << "the live popup below comes back";
    notice->OnClickClose();
    EXPECT_TRUE(BasePopup::StackPopup.empty()) << "the destroyed entry was dropped";
}

// Tells whether a pixel is dark: its first three bytes must all be under 110, so the order of the
// colour channels does not matter. The surface must have 4 bytes per pixel, and x and y must lie
// inside it, as neither is checked. Rows are stepped by pitch because they may be padded.
bool IsShade(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return p[0] < 110 && p[1] < 110 && p[2] < 110;
}

// The reset question drawn headless at 16:9 and at 20:9; the PNGs stay in the build folder.
class PopupShotTest : public PopupTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(PopupShotTest, TheQuestionSitsCentredOverAShadedScreen) {
    auto [width, height] = GetParam();
    auto display = engine::Display::Create({.width = width, .height = height, .headless = true});
    ASSERT_TRUE(display);
    engine::GameObject* cam = world.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    // Undimmed, this colour is about 102, 178 and 255. The last two are over the limit in IsShade,
    // so the corners pass only if something darkens them.
    cam->AddComponent<engine::Camera>()->backgroundColor = {0.4f, 0.7f, 1, 1};
    ConfirmPopup::Init()->ShowPopupYesNoWithClose("Reset Data",
                                                  "Your game will be reset. Are you sure?");
    // The popup is shown before this frame runs, and the picture is taken after it, so the capture
    // sees a scene that has been updated once.
    world.Frame(1.0f / 60);
    SDL_Surface* shot = display->Capture(world);
    ASSERT_TRUE(shot);
    EXPECT_TRUE(IsShade(shot, 3, 3));
    EXPECT_TRUE(IsShade(shot, width - 3, height - 3));
    // The probe sits a twentieth of the height below the centre: at 1280 by 720 that is the point
    // 640, 396.
    EXPECT_FALSE(IsShade(shot, width / 2, height / 2 + height / 20)) << "the popup's face";
    // The surface belongs to the test and is freed after the last pixel has been read.
    SDL_FreeSurface(shot);
    // Into a folder of the test's own: a run started from the source tree once left these
    // pictures behind in it.
    game_test::TestRunFolder folder("mq-popup-shots");
    // The size is part of the file name, as in popup_1280x720.png, which keeps the pictures of the
    // two ratios apart.
    const std::string size = std::to_string(width) + "x" + std::to_string(height) + ".png";
    EXPECT_TRUE(display->SaveScreenshot(world, (folder.path() / ("popup_" + size)).string()));

    ConfirmPopup::Init()->ShowPopup("Notice",
                                    "Video not available now. Wait a second and Try again!");
    world.Frame(1.0f / 60);
    // Line breaks go into the label alone; message() must still return the text without them.
    EXPECT_NE(ConfirmPopup::_instance->textMessage->text.find('\n'), std::string::npos)
        << "long messages are broken into lines that fit";
    EXPECT_EQ(ConfirmPopup::_instance->message(),
              "Video not available now. Wait a second and Try again!");
    EXPECT_TRUE(
        display->SaveScreenshot(world, (folder.path() / ("popup_notice_" + size)).string()));
}

// Each pair is a run of its own, with a new fixture and display.
INSTANTIATE_TEST_SUITE_P(Ratios, PopupShotTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2400, 1080}));

}  // namespace
}  // namespace game
