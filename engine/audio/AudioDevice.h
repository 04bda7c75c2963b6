#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// A source's number on its device; 0 is none.
using AudioSourceId = uint32_t;

// Where sound goes: the real mixer or the silent recorder. A device knows sources, each with a
// volume, a mute switch, one voice of its own (one clip at a time, restartable, optionally
// looping) and any number of overlapping one-shots. Muting works by volume: a muted source keeps
// playing silently and keeps its place. Main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // "mixer" or "silent", for logs and dumps.
    virtual const char* name() const = 0;

    // `name` labels the source in logs and recordings.
    virtual AudioSourceId OpenSource(std::string name, float volume, bool muted) = 0;
    // Stops everything the source plays and forgets it.
    virtual void CloseSource(AudioSourceId source) = 0;
    virtual void RenameSource(AudioSourceId source, std::string name) = 0;
    // Volume 0..1; applies at once to the source's voice and its running one-shots.
    virtual void SetGain(AudioSourceId source, float volume, bool muted) = 0;

    // Starts `clip` from its beginning on the source's voice, replacing what it played (also the
    // same clip, which restarts).
    virtual void Play(AudioSourceId source, const AudioClip& clip, bool loop) = 0;
    // Stops the source's voice and its one-shots.
    virtual void Stop(AudioSourceId source) = 0;
    // Plays `clip` once on top of whatever the source plays, at `volumeScale` of its volume.
    virtual void PlayOneShot(AudioSourceId source, const AudioClip& clip, float volumeScale) = 0;
    // The source's voice is playing (audible or muted); one-shots do not count.
    virtual bool IsPlaying(AudioSourceId source) const = 0;

    // Real seconds since the last call; a device that keeps its own time follows it.
    virtual void Advance(double seconds) {}
    // Holds all sound while the application is in the background; voices resume where they were.
    virtual void SetPaused(bool paused) {}
};

}  // namespace engine
