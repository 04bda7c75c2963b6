/*
 * Drives audio sources inside a world and checks what reaches the sound device, mostly through the
 * event lines, positions and one-shot counts of the recording device. Play, PlayOneShot and Stop
 * act at once, while a changed field such as mute is passed on when the next frame runs or
 * ApplySettings is called. Backend, deferred opening and log echo are process-wide: tests set them
 * before the audio system is first asked for and put them back when done.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "AudioTestFiles.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::test {
namespace {

// Expected times follow from this step: frame 33 is t = 0.550.
constexpr float kFrame = 1.0f / 60.0f;

// A game's sound controller as the engine sees it: one object kept across scenes with a looping
// music source and an effect source.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioSourceTest() {
        Time::Reset();
        Log::SetEchoToStderr(false);
        // Has to come before the first AudioSource and the System call below, so that the audio
        // system starts out with the recording device.
        AudioSystem::SetBackend(AudioBackend::Silent);
        world.scenes().Register("Menu", [](World& w) { w.CreateGameObject("menu"); });
        world.scenes().Register("Game", [](World& w) { w.CreateGameObject("game"); });
        world.scenes().LoadSceneImmediate("Menu");

        GameObject* controller = world.CreateGameObject("SoundController");
        // Keeps both sources alive when a test loads another scene.
        world.DontDestroyOnLoad(controller);
        music = controller->AddComponent<AudioSource>();
        music->label = "music";
        music->loop = true;
        sound = controller->AddComponent<AudioSource>();
        sound->label = "sound";
        recording = world.System<AudioSystem>().recording();
    }
    // This body runs before the members are destroyed, so the settings are already back when the
    // world goes down.
    ~AudioSourceTest() override {
        AudioSystem::SetBackend(AudioBackend::Automatic);
        Log::SetEchoToStderr(true);
    }

    // Assigning the clip alone starts nothing; Play is what reaches the device.
    void PlayMusic(const AudioClipRef& clip) {
        music->clip = clip;
        music->Play();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            world.Frame(kFrame);
    }
    std::vector<std::string> Lines() const { return recording->EventLines(); }

    // Declaration order matters. The clip initialisers write into this folder, so it comes first,
    // and the clips come before the world so that they outlive its sources.
    AudioTestFiles files;
    AudioClipRef menu = AudioClip::Load(files.Wav("menu.wav", 2.0));
    AudioClipRef shield = AudioClip::Load(files.Ogg("shield.ogg", 1.0));
    AudioClipRef coin = AudioClip::Load(files.Wav("coin.wav", 0.1));
    World world;
    AudioSource* music = nullptr;
    AudioSource* sound = nullptr;
    RecordingAudioDevice* recording = nullptr;
};

TEST_F(AudioSourceTest, MutedSourcesStillStartTheirClipsAndUnmutingIsHeardAtOnce) {
    ASSERT_NE(recording, nullptr) << "headless runs use the silent device";
    PlayMusic(menu);
    Frames(1);
    // Set after frame 1, so the device hears of it in frame 2, as the expected lines show.
    music->mute = true;  // sound switched off in the menu
    sound->mute = true;
    Frames(1);
    // Still frame 2: starting a clip does not wait for the next frame, even while muted.
    PlayMusic(shield);
    sound->PlayOneShot(coin);
    sound->PlayOneShot(coin);  // two in one frame both play
    EXPECT_EQ(recording->OneShotsPlaying(sound->deviceId()), 2);
    EXPECT_EQ(recording->AudibleVolume(music->deviceId()), 0.0f);
    Frames(30);
    music->mute = false;
    sound->mute = false;
    Frames(1);

    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "frame 0 t=0.000 music: play menu (loop)",
                           "frame 2 t=0.033 music: mute",
                           "frame 2 t=0.033 sound: mute",
                           "frame 2 t=0.033 music: replace menu -> shield (loop, muted)",
                           "frame 2 t=0.033 sound: one-shot coin (muted)",
                           "frame 2 t=0.033 sound: one-shot coin (muted)",
                           "frame 33 t=0.550 music: unmute",
                           "frame 33 t=0.550 sound: unmute",
                       }));
    // The music went on silently: unmuting neither restarts it nor waits for a new clip.
    EXPECT_EQ(recording->CurrentClip(music->deviceId()), "shield");
    EXPECT_FLOAT_EQ(recording->AudibleVolume(music->deviceId()), 1.0f);
    // Started in frame 2 and read in frame 33, so 31 frames or about 0.517 s, short of the 1 s at
    // which the clip would wrap.
    EXPECT_NEAR(recording->Position(music->deviceId()), 31 * kFrame, 1e-4);
    EXPECT_EQ(recording->OneShotsPlaying(sound->deviceId()), 0) << "the coins ran out muted";
}

TEST_F(AudioSourceTest, PlayingTheSameClipAgainRestartsIt) {
    PlayMusic(menu);
    Frames(20);
    // 20 frames are 0.333 s, which shows that the position had moved before the restart sets it to
    // zero.
    ASSERT_GT(recording->Position(music->deviceId()), 0.3);
    PlayMusic(menu);
    EXPECT_EQ(recording->Position(music->deviceId()), 0.0);
    EXPECT_EQ(Lines().back(), "frame 20 t=0.333 music: replace menu -> menu (loop)");
}

TEST_F(AudioSourceTest, ClipsEndAfterTheirLengthInRealTimeAndLoopsDoNot) {
    Time::timeScale = 0;  // a frozen world still hears its sound end
    sound->clip = coin;
    sound->Play();
    PlayMusic(shield);
    // 5 frames are 0.083 s, inside the 0.1 s clip; two more make 0.117 s, past its end.
    Frames(5);
    EXPECT_TRUE(sound->isPlaying());
    Frames(2);
    EXPECT_FALSE(sound->isPlaying()) << "0.1 s clip after 7 frames";
    // 127 frames in all, about 2.12 s, so the 1 s loop has wrapped twice and its position is back
    // near 0.12.
    Frames(120);
    EXPECT_TRUE(music->isPlaying()) << "looping music outlasts its 1 s clip";
    EXPECT_LT(recording->Position(music->deviceId()), 1.0);
    // The scale is static and would carry over into later tests.
    Time::timeScale = 1;
}

TEST_F(AudioSourceTest, MusicKeepsPlayingAcrossSceneLoads) {
    PlayMusic(menu);
    world.scenes().LoadScene("Game");
    // LoadScene only asks for the switch; it takes place while frames run.
    Frames(2);
    ASSERT_EQ(world.activeScene().name(), "Game");
    EXPECT_TRUE(music->isPlaying());
    // The single line is the first play.
    EXPECT_EQ(Lines().size(), 1u) << "nothing stopped or restarted it";
}

TEST_F(AudioSourceTest, InactiveSourcesStayQuietAndDeactivationStops) {
    GameObject* object = world.CreateGameObject("cannon");
    auto* source = object->AddComponent<AudioSource>();
    source->clip = coin;
    source->loop = true;
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Deactivating sends a stop to the device instead of letting the loop run on unheard.
    EXPECT_EQ(recording->events().back().type, AudioEvent::Type::Stop);

    // Captures from here on, so the count of 2 is one line for Play and one for PlayOneShot.
    LogCapture log;
    source->Play();
    source->PlayOneShot(coin);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("cannon cannot play"), 2);

    // Set while the object is inactive; activating it then starts the clip without a call to Play.
    source->playOnAwake = true;
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());

    // No clip: nothing happens, nothing is said.
    size_t before = recording->events().size();
    // The music source has not been given a clip in this test.
    music->Play();
    sound->PlayOneShot(nullptr);
    EXPECT_EQ(recording->events().size(), before);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheDevice) {
    GameObject* object = world.CreateGameObject("brick");
    auto* source = object->AddComponent<AudioSource>();
    source->PlayOneShot(coin);
    // Kept because the source must not be touched once the object is destroyed.
    AudioSourceId id = source->deviceId();
    EXPECT_EQ(recording->OneShotsPlaying(id), 1);
    Destroy(object);
    // One frame carries out the destruction. The coin lasts about six, so a count of zero comes
    // from the removal and not from the clip ending.
    Frames(1);
    EXPECT_EQ(recording->OneShotsPlaying(id), 0);
}

// A window opens its sound device only after the first frame is shown; what the sources asked
// for meanwhile must reach the device when it opens, as far as it would still be sounding.
TEST(AudioSystemTest, SoundsAskedForBeforeTheDeviceOpensPlayWhenItOpens) {
    Time::Reset();
    AudioSystem::SetBackend(AudioBackend::Silent);
    // The flag counts when the audio system is created, so it is raised just before the System
    // call and lowered right after it, leaving later worlds unaffected.
    AudioSystem::SetDeferredOpen(true);
    World world;
    AudioSystem& audio = world.System<AudioSystem>();
    AudioSystem::SetDeferredOpen(false);
    ASSERT_FALSE(audio.opened());
    EXPECT_EQ(audio.recording(), nullptr);

    AudioTestFiles files;
    AudioClipRef menu = AudioClip::Load(files.Wav("menu.wav", 2.0));
    AudioClipRef coin = AudioClip::Load(files.Wav("coin.wav", 0.1));
    AudioClipRef jump = AudioClip::Load(files.Wav("jump.wav", 0.5));
    GameObject* controller = world.CreateGameObject("SoundController");
    auto* music = controller->AddComponent<AudioSource>();
    music->label = "music";
    music->loop = true;
    auto* sound = controller->AddComponent<AudioSource>();
    sound->label = "sound";
    auto* gone = world.CreateGameObject("brick")->AddComponent<AudioSource>();

    music->clip = menu;
    music->Play();  // the menu's music, started by the first scene
    sound->PlayOneShot(coin);
    sound->clip = coin;
    sound->Play();
    gone->PlayOneShot(jump);
    EXPECT_TRUE(music->isPlaying());
    // 10 frames are 0.167 s: both coins are over, while the looping music and the 0.5 s jump of
    // the brick would still sound.
    for (int i = 0; i < 10; ++i)
        world.Frame(kFrame);
    EXPECT_FALSE(sound->isPlaying()) << "a 0.1 s clip is over after 10 frames";
    sound->PlayOneShot(jump);
    music->mute = true;  // set this frame, not yet applied
    // The brick's jump has time left, so only its destruction keeps it off the device.
    Destroy(&gone->gameObject());
    world.Frame(kFrame);

    audio.OpenDevice();
    ASSERT_TRUE(audio.opened());
    RecordingAudioDevice* recording = audio.recording();
    ASSERT_NE(recording, nullptr);
    // Opening replays the present state, not the history: the mute shows up as part of the play
    // line and not as an event of its own.
    EXPECT_EQ(recording->EventLines(), (std::vector<std::string>{
                                           "frame 11 t=0.183 music: play menu (loop, muted)",
                                           "frame 11 t=0.183 sound: one-shot jump",
                                       }))
        << "the coins had ended and the brick is gone";
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(recording->OneShotsPlaying(sound->deviceId()), 1);

    // The sources carry on with the device's numbers.
    music->mute = false;
    // Passes the mute change on without running a frame, which is why the lines stay at frame 11.
    music->ApplySettings();
    sound->PlayOneShot(coin);
    music->Stop();
    audio.OpenDevice();  // once only
    // Two lines from opening plus unmute, one-shot and stop. The second OpenDevice adds none.
    EXPECT_EQ(recording->EventLines().size(), 5u);
    EXPECT_EQ(recording->EventLines().back(), "frame 11 t=0.183 music: stop menu");
    AudioSystem::SetBackend(AudioBackend::Automatic);
}

TEST(AudioSystemTest, WithoutASoundDeviceTheGameRunsSilentAndSaysSo) {
    Log::SetEchoToStderr(false);
    const char* saved = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    std::string previous = saved ? saved : "";
    // SDL knows no driver of this name, so opening the mixer fails even on a machine with sound.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioSystem::SetBackend(AudioBackend::Mixer);
    {
        // The block ends the world and the capture before the backend and the environment are put
        // back.
        LogCapture log;
        World world;
        auto* source = world.CreateGameObject("music")->AddComponent<AudioSource>();
        EXPECT_TRUE(world.System<AudioSystem>().silent());
        EXPECT_TRUE(log.Contains("running silent"));

        AudioTestFiles files;
        source->clip = AudioClip::Load(files.Wav("menu.wav", 1.0));
        source->Play();
        world.Frame(kFrame);
        EXPECT_TRUE(source->isPlaying());
        // The fallback device still records, so the play shows up as one line.
        EXPECT_EQ(world.System<AudioSystem>().RecordingLines().size(), 1u);
    }
    AudioSystem::SetBackend(AudioBackend::Automatic);
    // An unset variable is removed again, not left behind as an empty one.
    if (saved)
        setenv("SDL_AUDIODRIVER", previous.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
    Log::SetEchoToStderr(true);
}

}  // namespace
}  // namespace engine::test
