#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Stands in for the sound device until it opens, so that opening it (which can stall for a
// tenth of a second when no sound server answers) can wait until the first frame is on screen.
// It keeps what each source was asked to play, on its own clock like the silent device: a clip
// ends when its length has passed, a looping voice runs until stopped or replaced. HandOver
// then starts on the real device whatever would still be sounding, from its beginning (a few
// frames late); what would have finished by then is dropped.
class PendingAudioDevice : public AudioDevice {
public:
    const char* name() const override { return "opening"; }

    AudioSourceId OpenSource(std::string name, float volume, bool muted) override;
    void CloseSource(AudioSourceId source) override;
    void RenameSource(AudioSourceId source, std::string name) override;
    void SetGain(AudioSourceId source, float volume, bool muted) override;
    void Play(AudioSourceId source, const AudioClip& clip, bool loop) override;
    void Stop(AudioSourceId source) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) override;
    bool IsPlaying(AudioSourceId source) const override;
    void Advance(double seconds) override;
    void SetPaused(bool paused) override { paused_ = paused; }

    // Seconds advanced since the stand-in was made.
    double clock() const { return clock_; }
    // Opens every source on `device` in the order they were opened here, with its volume, mute
    // and what it still plays, and the pause. Returns each source's new number by its old one.
    std::map<AudioSourceId, AudioSourceId> HandOver(AudioDevice& device) const;

private:
    struct Sound {
        AudioClip clip;
        double elapsed = 0;
        bool loop = false;
        float scale = 1;
        bool Done() const { return !loop && elapsed >= clip.length(); }
    };
    struct Source {
        std::string name;
        float volume = 1;
        bool muted = false;
        std::optional<Sound> voice;
        std::vector<Sound> oneShots;
    };

    std::map<AudioSourceId, Source> sources_;
    AudioSourceId nextId_ = 1;
    bool paused_ = false;
    double clock_ = 0;
};

}  // namespace engine
