#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL2_mixer. Each source that plays gets a mixer channel of its own for its voice,
// which one-shots never take; one-shots share the other channels, and when all are busy the
// oldest one-shot gives its channel up. Samples are decoded
// on a clip's first play and kept until the device closes.
class MixerAudioDevice : public AudioDevice {
public:
    // Opens the sound device; null, with a warning, when the machine has none.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    const char* name() const override { return "mixer"; }

    AudioSourceId OpenSource(std::string name, float volume, bool muted) override;
    void CloseSource(AudioSourceId source) override;
    void RenameSource(AudioSourceId source, std::string name) override;
    void SetGain(AudioSourceId source, float volume, bool muted) override;
    void Play(AudioSourceId source, const AudioClip& clip, bool loop) override;
    void Stop(AudioSourceId source) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) override;
    bool IsPlaying(AudioSourceId source) const override;
    void SetPaused(bool paused) override;

    // Mixer channels in all, and how many of the first ones can become sources' voices.
    static constexpr int kChannels = 32;
    static constexpr int kMaxVoices = 12;

    // The mixer volume (0..128) a channel is set to; for tests.
    static int ChannelVolume(int channel);
    // The channel of the source's voice, or -1 before its first Play.
    int VoiceChannel(AudioSourceId source) const;
    // One-shot channels of the source that are still sounding.
    int OneShotsPlaying(AudioSourceId source) const;

private:
    MixerAudioDevice() = default;

    struct Source {
        std::string name;
        float volume = 1;
        bool muted = false;
        int voiceChannel = -1;
    };
    struct OneShotChannel {
        AudioSourceId owner = 0;
        float scale = 1;
        uint64_t started = 0;  // start order, to find the oldest
    };

    Mix_Chunk* Chunk(const AudioClip& clip);
    int ClaimVoiceChannel();
    int FreeOneShotChannel();
    static int MixerVolume(const Source& source, float scale);

    std::map<AudioSourceId, Source> sources_;
    AudioSourceId nextId_ = 1;
    std::vector<bool> voiceTaken_ = std::vector<bool>(kMaxVoices, false);
    std::vector<OneShotChannel> oneShots_ = std::vector<OneShotChannel>(kChannels);
    uint64_t startCounter_ = 0;
    // Decoded samples by clip path; null where decoding failed (reported once).
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
};

}  // namespace engine
