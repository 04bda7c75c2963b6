#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

// One thing that happened to a source of the silent device.
struct AudioEvent {
    enum class Type {
        Play,     // the source's voice started a clip while it was silent
        Replace,  // the voice started a clip in place of one still playing (`previous`)
        OneShot,  // a one-shot started
        Stop,     // Stop() cut the voice or one-shots that were playing
        Mute,
        Unmute,
    };
    Type type;
    std::string source;
    std::string clip;      // Play, Replace, OneShot; the clip cut by Stop
    std::string previous;  // Replace: the clip it replaced (the same name for a restart)
    bool muted = false;    // whether the source was muted when this happened
    bool loop = false;     // Play, Replace
    int frame = 0;         // Time::frameCount
    double time = 0;       // the device's clock, seconds

    // One line for dumps: "frame 12 t=0.200 music: replace menu -> shield (loop, muted)".
    std::string ToString() const;
};

// The silent device of headless runs and tests: plays nothing, keeps time with Advance and
// records what was started, replaced, stopped, muted and unmuted. A clip ends when its length
// has passed (a looping voice runs until stopped or replaced).
class RecordingAudioDevice : public AudioDevice {
public:
    const char* name() const override { return "silent"; }

    AudioSourceId OpenSource(std::string name, float volume, bool muted) override;
    void CloseSource(AudioSourceId source) override;
    void RenameSource(AudioSourceId source, std::string name) override;
    void SetGain(AudioSourceId source, float volume, bool muted) override;
    void Play(AudioSourceId source, const AudioClip& clip, bool loop) override;
    void Stop(AudioSourceId source) override;
    void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) override;
    bool IsPlaying(AudioSourceId source) const override;
    void Advance(double seconds) override;

    // Everything recorded, oldest first.
    const std::vector<AudioEvent>& events() const { return events_; }
    // The events as dump lines.
    std::vector<std::string> EventLines() const;
    void ClearEvents() { events_.clear(); }
    // Whether events are recorded (they are from the start). The log grows for as long as the
    // run does; a run that never reads it, as a frame benchmark, turns it off, so a frame's heap
    // use is the game's alone, as on a device with real sound.
    void KeepEvents(bool keep) { keepEvents_ = keep; }

    // What a listener would hear from the source's voice now: 0 when muted or silent.
    float AudibleVolume(AudioSourceId source) const;
    // The clip on the source's voice ("" when it plays nothing) and how far into it the voice is.
    std::string CurrentClip(AudioSourceId source) const;
    double Position(AudioSourceId source) const;
    // One-shots of the source still sounding.
    int OneShotsPlaying(AudioSourceId source) const;

private:
    struct Voice {
        std::string clip;
        double length = 0;
        double elapsed = 0;
        bool loop = false;
        bool Done() const { return !loop && elapsed >= length; }
    };
    struct Source {
        std::string name;
        float volume = 1;
        bool muted = false;
        Voice voice;
        bool voicePlaying = false;
        std::vector<Voice> oneShots;
    };

    void Record(AudioEvent::Type type, const Source& source, std::string clip,
                std::string previous = {}, bool loop = false);
    Source* Find(AudioSourceId id);
    const Source* Find(AudioSourceId id) const;

    std::map<AudioSourceId, Source> sources_;
    AudioSourceId nextId_ = 1;
    double clock_ = 0;
    std::vector<AudioEvent> events_;
    bool keepEvents_ = true;
};

}  // namespace engine
