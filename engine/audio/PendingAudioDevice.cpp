/*
 * Keeps sources and their requested sounds as plain data, with no audio output behind them.
 * Advance ages the sounds and drops those that have ended, so whatever remains is what HandOver
 * replays on another device. Calls with an unknown source number are ignored.
 */
#include "engine/audio/PendingAudioDevice.h"

#include <cmath>
#include <utility>

namespace engine {

AudioSourceId PendingAudioDevice::OpenSource(std::string name, float volume, bool muted) {
    // Numbers only grow and the map is sorted by them, which is what lets HandOver reopen sources
    // in their original order.
    AudioSourceId id = nextId_++;
    sources_[id] = Source{std::move(name), volume, muted, std::nullopt, {}};
    return id;
}

void PendingAudioDevice::CloseSource(AudioSourceId source) {
    sources_.erase(source);
}

void PendingAudioDevice::RenameSource(AudioSourceId id, std::string name) {
    if (auto it = sources_.find(id); it != sources_.end()) it->second.name = std::move(name);
}

void PendingAudioDevice::SetGain(AudioSourceId id, float volume, bool muted) {
    if (auto it = sources_.find(id); it != sources_.end()) {
        it->second.volume = volume;
        it->second.muted = muted;
    }
}

void PendingAudioDevice::Play(AudioSourceId id, const AudioClip& clip, bool loop) {
    if (auto it = sources_.find(id); it != sources_.end())
        it->second.voice = Sound{clip, 0, loop, 1};
}

void PendingAudioDevice::Stop(AudioSourceId id) {
    if (auto it = sources_.find(id); it != sources_.end()) {
        it->second.voice.reset();
        it->second.oneShots.clear();
    }
}

void PendingAudioDevice::PlayOneShot(AudioSourceId id, const AudioClip& clip, float volumeScale) {
    if (auto it = sources_.find(id); it != sources_.end())
        it->second.oneShots.push_back(Sound{clip, 0, false, volumeScale});
}

bool PendingAudioDevice::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    // Advance removes a finished voice, so having one is enough to count as playing. One-shots do
    // not count.
    return it != sources_.end() && it->second.voice.has_value();
}

void PendingAudioDevice::Advance(double seconds) {
    if (seconds <= 0) return;
    // The clock runs on during a pause while the sounds below keep their positions.
    clock_ += seconds;
    // Sound stands still in the background, as the real device's does.
    if (paused_) return;
    for (auto& [id, source] : sources_) {
        if (source.voice) {
            Sound& voice = *source.voice;
            voice.elapsed += seconds;
            // Wraps the position: 1.5 s plus a 1 s step in a 2 s loop gives 0.5. A zero length is
            // skipped because fmod by zero yields NaN.
            if (voice.loop && voice.clip.length() > 0)
                voice.elapsed = std::fmod(voice.elapsed, voice.clip.length());
            if (voice.Done()) source.voice.reset();
        }
        for (Sound& shot : source.oneShots)
            shot.elapsed += seconds;
        std::erase_if(source.oneShots, [](const Sound& s) { return s.Done(); });
    }
}

std::map<AudioSourceId, AudioSourceId> PendingAudioDevice::HandOver(AudioDevice& device) const {
    std::map<AudioSourceId, AudioSourceId> ids;
    for (const auto& [id, source] : sources_) {
        AudioSourceId opened = device.OpenSource(source.name, source.volume, source.muted);
        // Numbers may differ on the new device: if source 2 was closed here, 1 and 3 become 1 and
        // 2 on a fresh one.
        ids[id] = opened;
        if (source.voice) device.Play(opened, source.voice->clip, source.voice->loop);
        for (const Sound& shot : source.oneShots)
            device.PlayOneShot(opened, shot.clip, shot.scale);
    }
    // The pause comes after the sounds are started because Mix_Pause acts on channels already
    // playing; one started later would be heard.
    if (paused_) device.SetPaused(true);
    return ids;
}

}  // namespace engine
