/*
 * Drives the sound controller in a bare world on the silent audio backend and checks what the
 * recording device reports. MakeController comes first in each test, because it also fetches the
 * recorder, which is null until then. Frames are stepped by hand at a fixed 1/60 s, so playback
 * positions follow from the number of frames run. After a change to the stored sound setting
 * during play, the test calls UpdateSound itself.
 */
#include "game/core/SoundController.h"

#include <gtest/gtest.h>

#include <string>

#include "CoreTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/PlaySoundOnClick.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioEvent;

constexpr float kFrame = 1.0f / 60.0f;

AudioClipRef GameClip(const char* relative) {
    return AudioClip::Load(std::string(MQ_SOURCE_DIR) + "/assets/" + relative);
}

// The world is a member, so it already exists when the constructor body registers the scenes, and
// the destructor body restores the automatic backend before the world is torn down. The scene
// loaders are empty: loading a scene runs the real switch but adds no objects.
struct SoundControllerTest : core_test::FreshInstall {
    SoundControllerTest() {
        engine::Time::Reset();
        engine::AudioSystem::SetBackend(engine::AudioBackend::Silent);
        world.scenes().Register("MainMenu", [](engine::World&) {});
        world.scenes().Register("MainGame", [](engine::World&) {});
        world.scenes().LoadSceneImmediate("MainMenu");
    }
    ~SoundControllerTest() override {
        engine::AudioSystem::SetBackend(engine::AudioBackend::Automatic);
    }
    // The controller as the menu scene brings it.
    SoundController* MakeController() {
        auto* controller =
            world.CreateGameObject("SoundController")->AddComponent<SoundController>();
        controller->musicMenu = GameClip("music/menu.wav");
        controller->soundCoin = GameClip("sounds/coin.wav");
        controller->soundClick = GameClip("sounds/click.wav");
        // The device belongs to the world's audio system; this is a borrowed pointer that must not
        // outlive the world.
        recording = world.System<engine::AudioSystem>().recording();
        return controller;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.Frame(kFrame);
    }
    // Needs at least one recorded event, since back() on an empty list is undefined.
    const AudioEvent& LastEvent() const { return recording->events().back(); }

    engine::World world;
    engine::RecordingAudioDevice* recording = nullptr;
};

TEST_F(SoundControllerTest, WithSoundOffClipsStartMutedAndSwitchingOnIsHeardAtOnce) {
    // Stored before the controller exists, so its first frame already finds the sound off.
    DataManager::SetIsSoundOn(false);
    SoundController* sound = MakeController();
    ASSERT_NE(recording, nullptr);
    Frames(1);  // the first frame applies the setting
    sound->PlayMusic(sound->musicMenu);
    EXPECT_EQ(LastEvent().clip, "menu");
    EXPECT_TRUE(LastEvent().muted);
    sound->PlaySound(sound->soundCoin);
    EXPECT_EQ(LastEvent().type, AudioEvent::Type::OneShot);
    EXPECT_TRUE(LastEvent().muted);
    EXPECT_EQ(recording->AudibleVolume(sound->musicSource->deviceId()), 0.0f);

    // Ten frames are about 0.17 s of muted playback. That moves the position off zero, which is
    // what lets the last check tell unmuting from restarting.
    Frames(10);
    DataManager::SetIsSoundOn(true);
    sound->UpdateSound();
    EXPECT_GT(recording->AudibleVolume(sound->musicSource->deviceId()), 0.0f);
    EXPECT_EQ(recording->CurrentClip(sound->musicSource->deviceId()), "menu");
    EXPECT_GT(recording->Position(sound->musicSource->deviceId()), 0.0) << "not restarted";
}

TEST_F(SoundControllerTest, PlayingTheSameMusicAgainRestartsIt) {
    SoundController* sound = MakeController();
    Frames(1);
    sound->PlayMusic(sound->musicMenu);
    // Thirty frames make 0.5 s, so the 0.4 threshold leaves some slack.
    Frames(30);
    const engine::AudioSourceId music = sound->musicSource->deviceId();
    ASSERT_GT(recording->Position(music), 0.4);
    sound->PlayMusic(sound->musicMenu);
    EXPECT_EQ(LastEvent().type, AudioEvent::Type::Replace);
    EXPECT_EQ(LastEvent().previous, "menu");
    // No frame runs after the second PlayMusic, so the position must be exactly zero.
    EXPECT_EQ(recording->Position(music), 0.0);
    EXPECT_TRUE(LastEvent().loop);
}

TEST_F(SoundControllerTest, EffectsOverlapAndMissingClipsAreIgnored) {
    SoundController* sound = MakeController();
    Frames(1);
    recording->ClearEvents();
    sound->PlaySound(sound->soundCoin);
    sound->PlaySound(sound->soundCoin);
    EXPECT_EQ(recording->OneShotsPlaying(sound->soundSource->deviceId()), 2);
    sound->PlaySound(sound->soundJump);  // never assigned
    sound->PlayMusic(nullptr);
    // Still the two coin events: neither the empty clip nor the null music left a trace.
    EXPECT_EQ(recording->events().size(), 2u);
}

TEST_F(SoundControllerTest, OneControllerSurvivesSceneLoadsWithItsMusic) {
    SoundController* sound = MakeController();
    // A handle turns false when its component is destroyed, so survival can be tested without
    // touching a dead pointer.
    engine::Handle<SoundController> kept(sound);
    Frames(1);
    sound->PlayMusic(sound->musicMenu);
    world.scenes().LoadScene("MainGame");
    Frames(1);
    // The reloaded menu scene would bring a copy of its own; it gives way to the first one.
    engine::Handle<SoundController> copy(
        world.CreateGameObject("SoundController")->AddComponent<SoundController>());
    Frames(1);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(copy);
    EXPECT_EQ(SoundController::Instance(), sound);
    EXPECT_EQ(recording->CurrentClip(sound->musicSource->deviceId()), "menu");
}

TEST_F(SoundControllerTest, AButtonWithPlaySoundOnClickClicks) {
    SoundController* sound = MakeController();
    engine::GameObject* object = world.CreateGameObject("ButtonPlay");
    auto* button = object->AddComponent<engine::Button>();
    auto* click = object->AddComponent<PlaySoundOnClick>();
    // The button has to be on the object first; the component has already found it when
    // AddComponent returns.
    EXPECT_EQ(click->button, button);
    Frames(1);
    recording->ClearEvents();

    button->PointerDown();
    button->PointerUp(true);
    // Asserted, not just expected, because LastEvent below needs an event to read.
    ASSERT_EQ(recording->events().size(), 1u);
    EXPECT_EQ(LastEvent().clip, "click");
    EXPECT_EQ(LastEvent().source, sound->soundSource->label);

    // Only the component goes and the button stays clickable. The list is not cleared, so the
    // count of 1 is the earlier click.
    world.Destroy(click);
    Frames(1);
    button->PointerDown();
    button->PointerUp(true);
    EXPECT_EQ(recording->events().size(), 1u) << "no click sound once the component is gone";
}

}  // namespace
}  // namespace game
