/*
 * Exercises the level's on-screen controls on a full gameplay scene: pausing, the sound switch,
 * the fire button, and the store and home buttons. Build() sets the scene up with the start panel
 * open, and Play() dismisses it; pausing is ignored until then. Input arrives in three ways:
 * button callbacks called directly, simulated keys, and pointer taps that go through the real
 * routing. Pausing shows in the panel, in Time::timeScale and in play->isPause, so tests check
 * these together.
 */
#include "game/gameplay/GUIManager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "GameplayTestScene.h"
#include "engine/app/Platform.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/Context.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/gameplay/PanelPause.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/player/InputController.h"
#include "game/services/BuildSettings.h"

namespace game {
namespace {

using engine::Key;
using engine::Time;

// Build is left to each test, because some need a weapon, a music clip or build settings in place
// before the scene exists.
struct GUIManagerTest : gameplay_test::GameScene {
    // Press and release get a frame each, so the key is seen going down, and is up again before
    // the next Press of the same key.
    void Press(Key key) {
        Frame([key] { engine::Input::SimulateKey(key, true); });
        Frame([key] { engine::Input::SimulateKey(key, false); });
    }
    // Needs Build first, since it reaches into the start panel. The frame lets the level begin
    // running.
    void Play() {
        ui.panelStartWorld->OnClickContinue();
        Frame();
    }
};

TEST_F(GUIManagerTest, PauseFreezesTheWorldUntilResumeAndTheKeysDoTheSame) {
    Build();
    Play();
    // Calling onClick skips pointer routing, so this checks what the button does and not whether a
    // tap can reach it.
    gui->buttonPause->onClick();
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(play->isPause);
    EXPECT_TRUE(Shown(&ui.panelPause->gameObject()));
    float left = play->timePlay;
    Run(1);
    // Exact equality is meant: at time scale 0 the level clock must not lose even a fraction.
    EXPECT_EQ(play->timePlay, left);

    ui.panelPause->buttonResume->onClick();
    EXPECT_EQ(Time::timeScale, 1);
    EXPECT_FALSE(play->isPause);
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject()));

    // Each key is a toggle, so the same press that opened the panel has to close it.
    for (Key key : {Key::Escape, Key::P}) {
        Press(key);
        EXPECT_TRUE(Shown(&ui.panelPause->gameObject())) << "opened by " << static_cast<int>(key);
        EXPECT_EQ(Time::timeScale, 0);
        Press(key);
        EXPECT_FALSE(Shown(&ui.panelPause->gameObject())) << "closed by " << static_cast<int>(key);
        EXPECT_EQ(Time::timeScale, 1);
    }
}

TEST_F(GUIManagerTest, GoingToTheBackgroundPausesALevelInPlayAndComingBackLeavesItPaused) {
    Build();
    world.ApplicationPause(true);
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject())) << "the start panel is already a stop";
    Play();
    // Set only in memory. Finding 17 in the settings further down shows that going to the
    // background wrote it out.
    GameData::coin = 17;
    world.ApplicationPause(true);
    EXPECT_TRUE(Shown(&ui.panelPause->gameObject()));
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_TRUE(play->isPause);
    EXPECT_EQ(engine::Settings::GetInt("Coin", 0), 17) << "nothing lost if the phone kills us";
    world.ApplicationPause(false);
    // Gives the game half a second in the foreground, so that a resume delayed by some frames
    // would show too.
    Run(0.5);
    EXPECT_TRUE(Shown(&ui.panelPause->gameObject())) << "the player resumes by hand";
    Press(Key::Back);
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject())) << "the phone's back key resumes";
    EXPECT_EQ(Time::timeScale, 1);
}

// Taps at screen pixels of the 1280 × 720 reference layout, through the real pointer routing.
TEST_F(GUIManagerTest, TapsReachThePauseButtonAndThePanelShieldsTheHudUnderIt) {
    Build();
    // Both events use the same pointer id and position, in separate frames, so a button gets a
    // complete click.
    auto tap = [this](float x, float y) {
        Frame([&] { engine::Input::SimulatePointer(1, x, y, engine::PointerPhase::Pressed); });
        Frame([&] { engine::Input::SimulatePointer(1, x, y, engine::PointerPhase::Released); });
    };
    tap(640, 404);  // the start panel's continue button
    EXPECT_FALSE(Shown(&ui.panelStartWorld->gameObject()));
    EXPECT_EQ(Time::timeScale, 1);
    tap(1212, 58);  // the pause button, top right
    ASSERT_TRUE(Shown(&ui.panelPause->gameObject()));
    EXPECT_EQ(Time::timeScale, 0);
    tap(60, 610);  // where the left control is: the open panel takes the tap
    EXPECT_EQ(player->inputController->dir, 0);
    tap(640, 480);  // resume
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject()));
    EXPECT_EQ(Time::timeScale, 1);
    // Left pressed on purpose: the direction is read while the finger is still down.
    Frame([] { engine::Input::SimulatePointer(2, 60, 610, engine::PointerPhase::Pressed); });
    EXPECT_EQ(player->inputController->dir, -1) << "with the panel gone the control answers";
}

TEST_F(GUIManagerTest, PauseIsIgnoredAfterTheTimeRanOutAndOnTheStartPanel) {
    Build();
    Press(Key::Escape);
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject())) << "the start panel covers the button";
    Play();
    play->timePlay = 0;
    // The end of the level is noticed during a frame, so setting the time to zero has no effect
    // before this one.
    Frame();
    ASSERT_TRUE(play->isEndGame);
    gui->buttonPause->onClick();
    Press(Key::P);
    EXPECT_FALSE(Shown(&ui.panelPause->gameObject()));
    EXPECT_FALSE(play->isPause);
}

TEST_F(GUIManagerTest, SoundSwitchMutesMusicAndEffectsAtOnceAndIsRemembered) {
    // The controller is there before Build, so the clip can be put in place ahead of the scene.
    SoundController* sound = SoundController::Instance();
    sound->musicMenu = engine::AudioClip::Load(engine::Platform::Asset("music/menu.wav"));
    Build();
    Play();
    sound->PlayMusic(sound->musicMenu);
    auto* recording = world.System<engine::AudioSystem>().recording();
    ASSERT_NE(recording, nullptr);
    ASSERT_GT(recording->AudibleVolume(sound->musicSource->deviceId()), 0);
    gui->OnClickPause();
    PanelPause* pause = ui.panelPause;
    EXPECT_EQ(pause->imageSound->sprite, pause->spriteSoundOn);

    pause->buttonSound->onClick();
    // No frame runs between the click and these checks, so both sources must fall silent within
    // the click itself.
    EXPECT_EQ(recording->AudibleVolume(sound->musicSource->deviceId()), 0);
    EXPECT_EQ(recording->AudibleVolume(sound->soundSource->deviceId()), 0);
    EXPECT_EQ(pause->imageSound->sprite, pause->spriteSoundOff);
    // The setting is read after reopening, so the check does not rest on the value the click left
    // in memory.
    Reopen();
    EXPECT_FALSE(DataManager::IsSoundOn()) << "kept for the next start";

    pause->buttonSound->onClick();
    EXPECT_GT(recording->AudibleVolume(sound->musicSource->deviceId()), 0);
    EXPECT_TRUE(DataManager::IsSoundOn());
}

TEST_F(GUIManagerTest, FireButtonShowsOnlyWhileSpecialAndFadesWhileReloading) {
    // Stored before Build, so the icon has to be picked while the scene starts. Weapon 2 uses
    // spriteBullet[2], hence the check for at least three sprites.
    DataManager::SetCurrentWeapon(2);
    Build();
    Play();
    ASSERT_GE(gui->spriteBullet.size(), 3u);
    EXPECT_EQ(gui->iconBullet->sprite, gui->spriteBullet[2]);
    engine::GameObject& fire = gui->buttonFire->gameObject();
    for (PlayerState state : {PlayerState::NORMAL, PlayerState::BIG}) {
        GameData::playerState = state;
        // The state is written straight into GameData with no notification, so the button needs a
        // frame to follow it.
        Frame();
        EXPECT_FALSE(fire.activeSelf()) << static_cast<int>(state);
    }
    GameData::playerState = PlayerState::SPECIAL;
    Run(1);
    EXPECT_TRUE(fire.activeSelf());
    EXPECT_TRUE(gui->buttonFire->interactable);
    EXPECT_EQ(gui->canvasButtonFire->alpha, 1);

    // Marks a shot as fired now without firing one, which is enough to start the reload period.
    player->lastTimeFireBullet = Time::time;
    Frame();
    EXPECT_FALSE(gui->buttonFire->interactable);
    EXPECT_FLOAT_EQ(gui->canvasButtonFire->alpha, 0.2f);
    // Runs 0.1 s past the reload time, so the result does not hang on the exact frame where it
    // ends.
    Run(player->timeOutBullet + 0.1f);
    EXPECT_TRUE(gui->buttonFire->interactable);
    EXPECT_EQ(gui->canvasButtonFire->alpha, 1);

    DataManager::SetCurrentWeapon(99);  // a value the shop never stores
    // Called by hand to read the weapon again. An index beyond the sprite list falls back to the
    // first sprite instead of reading out of range.
    gui->SetIconBullet();
    EXPECT_EQ(gui->iconBullet->sprite, gui->spriteBullet[0]);
}

TEST_F(GUIManagerTest, RateOpensTheStorePageOfThisApplicationAndHomeGoesToTheMenu) {
    // The empty hook keeps a real store page from opening; the address is still added to
    // OpenedUrls.
    engine::Platform::SetOpenUrlHook([](std::string_view) {});
    engine::Platform::SetApplicationIdentifier("com.example.mirelo");
    BuildSettings::Load(engine::Platform::Asset("config/build.json"));
    Build();
    Play();
    gui->OnClickPause();
    // Counted from here, so links opened earlier in the same process do not matter.
    size_t before = engine::Platform::OpenedUrls().size();
    ui.panelPause->buttonRate->onClick();
    ASSERT_EQ(engine::Platform::OpenedUrls().size(), before + 1);
    EXPECT_EQ(engine::Platform::OpenedUrls().back(), "market://details?id=com.example.mirelo");

    Context::coinCollect = 7;
    const int purse = GameData::coin;
    ui.panelPause->buttonHome->onClick();
    Frame();
    // Home does not load the menu directly: it loads the "Loading" scene and leaves the target in
    // sceneToLoad.
    EXPECT_EQ(loaded, (std::vector<std::string>{"Loading"}));
    EXPECT_EQ(LoadingSceneManager::sceneToLoad, "MainMenu");
    EXPECT_EQ(Time::timeScale, 1) << "the menu does not open frozen";
    EXPECT_EQ(Context::coinCollect, 0) << "the next complete panel pays nothing of this level";
    EXPECT_EQ(GameData::coin, purse) << "what was picked up stays in the purse";
}

TEST_F(GUIManagerTest, AStoreLinkThatCouldBreakTheLinkFallsBackToTheDefault) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "mq-build-test.json";
    // In order: a link with a query of its own, which would clash with the "?id=" added later, a
    // scheme containing a space, a value that is not a string, text that is not JSON, and an empty
    // scheme.
    for (const char* text :
         {R"({"storeLink": "market://details?x=1"})", R"({"storeLink": "java script://x"})",
          R"({"storeLink": 3})", "not json", R"({"storeLink": "://details"})"}) {
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before Load reads it. Opening it again truncates the previous case.
        std::ofstream(file) << text;
        BuildSettings::Load(file);
        EXPECT_EQ(BuildSettings::StoreLink(), "market://details") << text;
    }
    std::ofstream(file) << R"({"storeLink": "https://store.example.org/app/details"})";
    BuildSettings::Load(file);
    // A well-formed link with another scheme is taken over unchanged.
    EXPECT_EQ(BuildSettings::StoreLink(), "https://store.example.org/app/details");
    std::filesystem::remove(file);
    // The settings are static and outlive the test, so the regular file is loaded again for the
    // tests that run afterwards.
    BuildSettings::Load(engine::Platform::Asset("config/build.json"));
}

}  // namespace
}  // namespace game
