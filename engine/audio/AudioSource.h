#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays clips from its object: one clip of its own (Play / Stop, restartable, optionally
// looping) and any number of overlapping one-shots. Set the fields freely: a change of `mute` or
// `volume` reaches the sound at once for what starts afterwards, and for what is already playing
// at the latest at the end of the frame (ApplySettings makes it immediate). Muting is by
// volume: a muted source goes on playing silently and keeps its place, and clips started while
// muted start muted.
//
// Deactivating the object or disabling the source stops its sound; a source that is not active
// and enabled does not play (warning). Sound runs on real time, so it goes on at time scale 0.
class AudioSource : public Behaviour {
public:
    AudioClipRef clip;  // what Play() plays; null plays nothing
    bool loop = false;  // Play() repeats the clip until stopped
    bool mute = false;
    float volume = 1;          // 0..1
    bool playOnAwake = false;  // Play() whenever the source becomes active and enabled
    std::string label;         // the name in logs and recordings; the object's name when empty

    // Starts `clip` from the beginning, replacing (or restarting) what the source's own voice
    // was playing. Does nothing without a clip.
    void Play();
    // Stops the source's clip and its one-shots.
    void Stop();
    // Plays `oneShot` once on top of everything the source plays, at `volumeScale` of `volume`.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    // The source's own clip is playing, audible or muted; one-shots do not count.
    bool isPlaying() const;

    // Pushes `mute`, `volume` and `label` to the device now.
    void ApplySettings();

    // The source's number on the device (0 before it wakes); recordings are keyed by it.
    AudioSourceId deviceId() const { return id_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;  // renumbers the source when the device opens late

    // The device, or null (with a warning naming `action`) when this source cannot play now.
    AudioDevice* PlayableDevice(const char* action);
    const std::string& DisplayName() const;

    AudioSystem* system_ = nullptr;
    AudioSourceId id_ = 0;
    bool appliedMute_ = false;
    float appliedVolume_ = 1;
    std::string appliedName_;
};

}  // namespace engine
