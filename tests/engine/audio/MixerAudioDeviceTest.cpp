#include "engine/audio/MixerAudioDevice.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTestFiles.h"
#include "engine/core/Log.h"

namespace engine::test {
namespace {

// The real mixer on SDL's dummy audio driver: it mixes in real time into nowhere, so channels
// play, take volumes and finish as on a sound card. Clips are long enough never to end during a
// test.
class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Whatever sound card the machine has, these tests mix into nowhere.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        device = MixerAudioDevice::Open();
        if (!device) GTEST_SKIP() << "no SDL audio driver at all";
        music = device->OpenSource("music", 0.5f, false);
        effects = device->OpenSource("sound", 1.0f, false);
    }

    AudioTestFiles files;
    AudioClipRef song = AudioClip::Load(files.Ogg("song.ogg", 3.0));
    AudioClipRef other = AudioClip::Load(files.Wav("other.wav", 3.0));
    AudioClipRef coin = AudioClip::Load(files.Wav("coin.wav", 3.0));
    std::unique_ptr<MixerAudioDevice> device;
    AudioSourceId music = 0, effects = 0;
};

TEST_F(MixerAudioDeviceTest, MutingSilencesThePlayingVoiceWithoutStoppingIt) {
    ASSERT_TRUE(song && other && coin);
    device->Play(music, *song, true);
    ASSERT_TRUE(device->IsPlaying(music)) << Mix_GetError();
    int channel = device->VoiceChannel(music);
    EXPECT_EQ(MixerAudioDevice::ChannelVolume(channel), MIX_MAX_VOLUME / 2);

    device->SetGain(music, 0.5f, true);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_EQ(MixerAudioDevice::ChannelVolume(channel), 0);

    device->Play(music, *other, false);  // replaced while muted: starts muted
    EXPECT_EQ(device->VoiceChannel(music), channel);
    EXPECT_EQ(MixerAudioDevice::ChannelVolume(channel), 0);
    device->SetGain(music, 0.5f, false);
    EXPECT_EQ(MixerAudioDevice::ChannelVolume(channel), MIX_MAX_VOLUME / 2);

    // In the background nothing is heard, but nothing is lost either.
    device->SetPaused(true);
    EXPECT_TRUE(device->IsPlaying(music));
    EXPECT_EQ(Mix_Paused(channel), 1);
    device->SetPaused(false);
    EXPECT_EQ(Mix_Paused(channel), 0);

    device->Stop(music);
    EXPECT_FALSE(device->IsPlaying(music));
}

TEST_F(MixerAudioDeviceTest, OneShotsOverlapAndNeverTakeAVoiceChannel) {
    device->Play(music, *song, true);
    for (int i = 0; i < MixerAudioDevice::kChannels + 4; ++i)
        device->PlayOneShot(effects, *coin, 1.0f);
    EXPECT_TRUE(device->IsPlaying(music)) << "the oldest one-shots gave way, not the music";
    EXPECT_EQ(device->OneShotsPlaying(effects), MixerAudioDevice::kChannels - 1);

    device->SetGain(effects, 1.0f, true);
    for (int channel = 0; channel < MixerAudioDevice::kChannels; ++channel) {
        if (channel == device->VoiceChannel(music)) continue;
        EXPECT_EQ(MixerAudioDevice::ChannelVolume(channel), 0) << channel;
    }
    EXPECT_EQ(MixerAudioDevice::ChannelVolume(device->VoiceChannel(music)), MIX_MAX_VOLUME / 2);

    device->CloseSource(effects);
    EXPECT_EQ(device->OneShotsPlaying(effects), 0);
    EXPECT_TRUE(device->IsPlaying(music));
}

TEST_F(MixerAudioDeviceTest, UndecodableClipStaysSilentWithOneError) {
    // A clip whose file went bad after it was loaded.
    std::filesystem::path path = files.Wav("bad.wav", 0.5);
    AudioClipRef bad = AudioClip::Load(path);
    ASSERT_TRUE(bad);
    files.Raw("bad.wav", "garbage, not RIFF");
    Log::SetEchoToStderr(false);
    LogCapture log;
    device->PlayOneShot(effects, *bad, 1.0f);
    device->Play(effects, *bad, false);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(log.Count("bad.wav"), 1);
    EXPECT_FALSE(device->IsPlaying(effects));
}

}  // namespace
}  // namespace engine::test
