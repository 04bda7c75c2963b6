/*
 * Connects a behaviour's public fields to a numbered source on the audio device. Awake registers
 * the source and OnDestroy gives it up; between them, playing and stopping first push changed
 * fields through ApplySettings, which compares them with the values last sent. Before Awake and
 * after OnDestroy system_ is null, and calls then do nothing or only warn.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Awake() {
    system_ = &world().System<AudioSystem>();
    // Registration passes these same values, so ApplySettings has nothing to send until a field
    // changes.
    appliedMute_ = mute;
    appliedVolume_ = volume;
    appliedName_ = DisplayName();
    id_ = system_->Register(*this, appliedName_, volume, mute);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Null when the source never woke, so there is nothing to unregister.
    if (!system_) return;
    system_->Unregister(*this, id_);
    system_ = nullptr;
    id_ = 0;
}

void AudioSource::Play() {
    // Checked before PlayableDevice, so a source without a clip stays silent without a warning.
    if (!clip) return;
    if (AudioDevice* device = PlayableDevice("play")) device->Play(id_, *clip, loop);
}

void AudioSource::Stop() {
    if (!system_) return;
    ApplySettings();
    system_->device().Stop(id_);
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot) return;
    if (AudioDevice* device = PlayableDevice("play a one-shot"))
        device->PlayOneShot(id_, *oneShot, volumeScale);
}

bool AudioSource::isPlaying() const {
    return system_ && system_->device().IsPlaying(id_);
}

void AudioSource::ApplySettings() {
    if (!system_) return;
    // Labels are usually set right after AddComponent, when the source has already woken.
    if (const std::string& name = DisplayName(); name != appliedName_) {
        appliedName_ = name;
        system_->device().RenameSource(id_, name);
    }
    // The device is called only on a real change, so calling this often is cheap.
    if (mute == appliedMute_ && volume == appliedVolume_) return;
    appliedMute_ = mute;
    appliedVolume_ = volume;
    system_->device().SetGain(id_, volume, mute);
}

AudioDevice* AudioSource::PlayableDevice(const char* action) {
    if (!system_ || !isActiveAndEnabled()) {
        Log::Warning("Audio source " + DisplayName() + " cannot " + action +
                     " while inactive or disabled");
        return nullptr;
    }
    // Brings volume and mute up to date first, so a sound starts at the current level, not the one
    // last sent.
    ApplySettings();
    return &system_->device();
}

const std::string& AudioSource::DisplayName() const {
    return label.empty() ? gameObject().name() : label;
}

}  // namespace engine
