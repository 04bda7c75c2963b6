/*
 * Simulates playback without sound by ageing each source's voice and one-shots against the clips'
 * lengths. Calls that change what is heard append an event stamped with the frame number and the
 * device's own clock, which moves only through Advance. The query methods read the simulated
 * state, not the log, so they work with recording turned off. Unknown source numbers are ignored
 * or answered as silent.
 */
#include "engine/audio/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Time.h"

namespace engine {
namespace {

const char* TypeName(AudioEvent::Type type) {
    switch (type) {
        case AudioEvent::Type::Play:
            return "play";
        case AudioEvent::Type::Replace:
            return "replace";
        case AudioEvent::Type::OneShot:
            return "one-shot";
        case AudioEvent::Type::Stop:
            return "stop";
        case AudioEvent::Type::Mute:
            return "mute";
        case AudioEvent::Type::Unmute:
            return "unmute";
    }
    // Reached only if type holds a value outside the enum.
    return "?";
}

}  // namespace

// Builds the line piece by piece, leaving out empty parts. A muted source's one-shot could read
// "frame 3 t=0.050 door: one-shot creak (muted)".
std::string AudioEvent::ToString() const {
    char head[64];
    std::snprintf(head, sizeof head, "frame %d t=%.3f ", frame, time);
    std::string line = head + source + ": " + TypeName(type);
    if (type == Type::Replace) line += " " + previous + " ->";
    if (!clip.empty()) line += " " + clip;
    std::string flags;
    if (loop) flags = "loop";
    // A mute event already says the source is muted, so the flag would only repeat it.
    if (muted && type != Type::Mute) flags += flags.empty() ? "muted" : ", muted";
    if (!flags.empty()) line += " (" + flags + ")";
    return line;
}

AudioSourceId RecordingAudioDevice::OpenSource(std::string name, float volume, bool muted) {
    AudioSourceId id = nextId_++;
    Source& source = sources_[id];
    source.name = std::move(name);
    source.volume = volume;
    source.muted = muted;
    return id;
}

void RecordingAudioDevice::CloseSource(AudioSourceId source) {
    sources_.erase(source);
}

void RecordingAudioDevice::RenameSource(AudioSourceId id, std::string name) {
    if (Source* source = Find(id)) source->name = std::move(name);
}

void RecordingAudioDevice::SetGain(AudioSourceId id, float volume, bool muted) {
    Source* source = Find(id);
    if (!source) return;
    source->volume = volume;
    // Only a change of the mute state is logged. Volume changes are stored without an event, and
    // repeating the same gain adds nothing to the log.
    if (source->muted == muted) return;
    // Set before recording, because the event copies the source's muted flag and should show the
    // new state.
    source->muted = muted;
    Record(muted ? AudioEvent::Type::Mute : AudioEvent::Type::Unmute, *source, {});
}

void RecordingAudioDevice::Play(AudioSourceId id, const AudioClip& clip, bool loop) {
    Source* source = Find(id);
    if (!source) return;
    // The event is recorded before the voice is overwritten, while the voice still holds the name
    // of the clip being replaced. Restarting the same clip also counts as a replacement.
    if (source->voicePlaying)
        Record(AudioEvent::Type::Replace, *source, clip.name(), source->voice.clip, loop);
    else
        Record(AudioEvent::Type::Play, *source, clip.name(), {}, loop);
    source->voice = Voice{clip.name(), clip.length(), 0, loop};
    source->voicePlaying = true;
}

void RecordingAudioDevice::Stop(AudioSourceId id) {
    Source* source = Find(id);
    // Stopping a source with nothing sounding leaves no event.
    if (!source || (!source->voicePlaying && source->oneShots.empty())) return;
    // One event covers the voice and the one-shots together; its clip is empty when only one-shots
    // were cut. It must come before the state is cleared, since it reads the voice.
    Record(AudioEvent::Type::Stop, *source, source->voicePlaying ? source->voice.clip : "");
    source->voicePlaying = false;
    source->oneShots.clear();
}

// The volume scale is ignored: neither the event nor the simulated one-shot carries it.
void RecordingAudioDevice::PlayOneShot(AudioSourceId id, const AudioClip& clip, float) {
    Source* source = Find(id);
    if (!source) return;
    Record(AudioEvent::Type::OneShot, *source, clip.name());
    source->oneShots.push_back(Voice{clip.name(), clip.length(), 0, false});
}

bool RecordingAudioDevice::IsPlaying(AudioSourceId id) const {
    const Source* source = Find(id);
    return source && source->voicePlaying;
}

// Moves the clock and the sounds by the same step; zero or negative steps are ignored. A clip that
// runs out ends without an event, so the log shows only what was asked for.
void RecordingAudioDevice::Advance(double seconds) {
    if (seconds <= 0) return;
    clock_ += seconds;
    for (auto& [id, source] : sources_) {
        // Idle voices age too, which has no effect: voicePlaying stays false and the next Play
        // replaces the whole voice.
        source.voice.elapsed += seconds;
        // Keeps a looping position within the clip: 2.9 s plus 0.2 s in a 3 s clip becomes 0.1.
        // The length check avoids fmod by zero.
        if (source.voice.loop && source.voice.length > 0)
            source.voice.elapsed = std::fmod(source.voice.elapsed, source.voice.length);
        if (source.voice.Done()) source.voicePlaying = false;
        for (Voice& shot : source.oneShots)
            shot.elapsed += seconds;
        std::erase_if(source.oneShots, [](const Voice& v) { return v.Done(); });
    }
}

std::vector<std::string> RecordingAudioDevice::EventLines() const {
    std::vector<std::string> lines;
    lines.reserve(events_.size());
    for (const AudioEvent& event : events_)
        lines.push_back(event.ToString());
    return lines;
}

float RecordingAudioDevice::AudibleVolume(AudioSourceId id) const {
    const Source* source = Find(id);
    // Only the voice is considered; a source with nothing but one-shots sounding reports 0.
    if (!source || !source->voicePlaying || source->muted) return 0;
    return source->volume;
}

std::string RecordingAudioDevice::CurrentClip(AudioSourceId id) const {
    const Source* source = Find(id);
    // The voice keeps its clip name after it ends, so voicePlaying has to be checked before the
    // name is used.
    return source && source->voicePlaying ? source->voice.clip : "";
}

double RecordingAudioDevice::Position(AudioSourceId id) const {
    const Source* source = Find(id);
    return source && source->voicePlaying ? source->voice.elapsed : 0;
}

int RecordingAudioDevice::OneShotsPlaying(AudioSourceId id) const {
    const Source* source = Find(id);
    // Advance removes finished one-shots, so the list's size is the count still sounding.
    return source ? static_cast<int>(source->oneShots.size()) : 0;
}

// Stores copies of the names, so renaming or closing a source later leaves earlier events as they
// were. With recording off it returns early, while callers still update the simulated state.
void RecordingAudioDevice::Record(AudioEvent::Type type, const Source& source, std::string clip,
                                  std::string previous, bool loop) {
    if (!keepEvents_) return;
    AudioEvent event{type,         source.name, std::move(clip),  std::move(previous),
                     source.muted, loop,        Time::frameCount, clock_};
    events_.push_back(std::move(event));
}

// The pointer refers to the map's own entry; it stays valid when other sources are added or
// removed, until this one is closed.
RecordingAudioDevice::Source* RecordingAudioDevice::Find(AudioSourceId id) {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

const RecordingAudioDevice::Source* RecordingAudioDevice::Find(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? nullptr : &it->second;
}

}  // namespace engine
