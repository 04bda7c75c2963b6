/*
 * Plays sources through SDL_mixer, tracking which source holds which mixer channel. Channels 0 to
 * 11 can be claimed as voices, and a claimed one stays with its source until that source closes.
 * One-shots use whatever channels are not claimed, and a table indexed by channel remembers their
 * owner, volume scale and start order. Calls naming an unknown source do nothing or report nothing
 * playing.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound (SDL audio: ") + SDL_GetError() + "); running silent");
        return nullptr;
    }
    // Missing Ogg support is only a warning; the device still opens and can play other formats.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("Ogg Vorbis playback unavailable: ") + Mix_GetError());
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() + "); running silent");
        // Undoes the earlier steps in reverse, leaving SDL's audio subsystem count as it was
        // before the call.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

// Playback stops before the samples it reads are freed, and they are freed while the mixer is
// still open. Null entries stand for clips that failed to decode.
MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSourceId MixerAudioDevice::OpenSource(std::string name, float volume, bool muted) {
    // Numbers start at 1, which leaves 0 free to mean "no owner" in the one-shot table.
    AudioSourceId id = nextId_++;
    sources_[id] = Source{std::move(name), volume, muted, -1};
    return id;
}

void MixerAudioDevice::CloseSource(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Stop(id);
    // Stop silences the voice but keeps its reservation, so the channel has to be given back here
    // for another source to claim it.
    if (it->second.voiceChannel >= 0) voiceTaken_[it->second.voiceChannel] = false;
    sources_.erase(it);
}

void MixerAudioDevice::RenameSource(AudioSourceId id, std::string name) {
    if (auto it = sources_.find(id); it != sources_.end()) it->second.name = std::move(name);
}

void MixerAudioDevice::SetGain(AudioSourceId id, float volume, bool muted) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& source = it->second;
    source.volume = volume;
    source.muted = muted;
    if (source.voiceChannel >= 0) Mix_Volume(source.voiceChannel, MixerVolume(source, 1));
    // One-shots that are still sounding follow the new gain, each with the scale it was started
    // with. A source at 0.5 with a one-shot scale of 0.5 gives 0.25, mixer volume 32.
    for (int channel = 0; channel < kChannels; ++channel)
        if (oneShots_[channel].owner == id && Mix_Playing(channel))
            Mix_Volume(channel, MixerVolume(source, oneShots_[channel].scale));
}

void MixerAudioDevice::Play(AudioSourceId id, const AudioClip& clip, bool loop) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Source& source = it->second;
    Mix_Chunk* chunk = Chunk(clip);
    // The channel is claimed on the first Play and reused by later ones, even after the clip has
    // ended. While 12 sources hold voices, a thirteenth gets -1 and only logs an error.
    if (source.voiceChannel < 0) source.voiceChannel = ClaimVoiceChannel();
    if (source.voiceChannel < 0) {
        Log::Error("Too many playing audio sources; " + source.name + " stays silent");
        return;
    }
    // The old clip is halted before the null check, so a clip that cannot be decoded still ends
    // the one it was meant to replace.
    Mix_HaltChannel(source.voiceChannel);
    if (!chunk) return;
    Mix_Volume(source.voiceChannel, MixerVolume(source, 1));
    // SDL_mixer takes the number of extra repeats: 0 plays once, -1 repeats until halted.
    if (Mix_PlayChannel(source.voiceChannel, chunk, loop ? -1 : 0) < 0)
        Log::Error("Could not play " + clip.name() + ": " + Mix_GetError());
}

void MixerAudioDevice::Stop(AudioSourceId id) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    if (it->second.voiceChannel >= 0) Mix_HaltChannel(it->second.voiceChannel);
    for (int channel = 0; channel < kChannels; ++channel) {
        // A finished one-shot keeps its owner entry until Stop or reuse, hence the separate check
        // for whether the channel is still playing.
        if (oneShots_[channel].owner != id) continue;
        if (Mix_Playing(channel)) Mix_HaltChannel(channel);
        oneShots_[channel].owner = 0;
    }
}

void MixerAudioDevice::PlayOneShot(AudioSourceId id, const AudioClip& clip, float volumeScale) {
    auto it = sources_.find(id);
    if (it == sources_.end()) return;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    int channel = FreeOneShotChannel();
    if (channel < 0) return;
    // When no channel was idle, this one still carries the oldest one-shot, which is cut off here.
    Mix_HaltChannel(channel);
    oneShots_[channel] = OneShotChannel{id, volumeScale, ++startCounter_};
    // The volume is set before playback starts, so the clip does not begin at the level left by
    // the channel's previous user.
    Mix_Volume(channel, MixerVolume(it->second, volumeScale));
    if (Mix_PlayChannel(channel, chunk, 0) < 0)
        Log::Error("Could not play " + clip.name() + ": " + Mix_GetError());
}

bool MixerAudioDevice::IsPlaying(AudioSourceId id) const {
    auto it = sources_.find(id);
    // Mix_Playing ignores pausing, so a paused voice still counts as playing.
    return it != sources_.end() && it->second.voiceChannel >= 0 &&
           Mix_Playing(it->second.voiceChannel) != 0;
}

void MixerAudioDevice::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int MixerAudioDevice::ChannelVolume(int channel) {
    // A volume of -1 makes Mix_Volume report the current setting without changing it.
    return Mix_Volume(channel, -1);
}

int MixerAudioDevice::VoiceChannel(AudioSourceId id) const {
    auto it = sources_.find(id);
    return it == sources_.end() ? -1 : it->second.voiceChannel;
}

int MixerAudioDevice::OneShotsPlaying(AudioSourceId id) const {
    int count = 0;
    for (int channel = 0; channel < kChannels; ++channel)
        if (oneShots_[channel].owner == id && Mix_Playing(channel)) ++count;
    return count;
}

// Returns the cached sample for the clip's path, loading it on first use. Failures are cached as
// null too, so a bad file is neither reloaded nor logged again. The cache owns the sample; callers
// must not free it.
Mix_Chunk* MixerAudioDevice::Chunk(const AudioClip& clip) {
    const std::string key = clip.path().string();
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk) Log::Error("Could not decode audio clip " + key + ": " + Mix_GetError());
    chunks_.emplace(key, chunk);
    return chunk;
}

int MixerAudioDevice::ClaimVoiceChannel() {
    auto free = std::find(voiceTaken_.begin(), voiceTaken_.end(), false);
    if (free == voiceTaken_.end()) return -1;
    // The position in voiceTaken_ is the mixer channel number itself, so voices lie in 0 to
    // kMaxVoices - 1.
    int channel = static_cast<int>(free - voiceTaken_.begin());
    *free = true;
    // The channel may still be finishing a one-shot from before it was reserved.
    if (oneShots_[channel].owner != 0) {
        Mix_HaltChannel(channel);
        oneShots_[channel].owner = 0;
    }
    return channel;
}

// Returns the first idle channel that is not reserved, otherwise the one with the lowest start
// number. If all are busy and channels 12 and 13 hold starts 7 and 5, channel 13 is chosen.
// Channels from kMaxVoices up are never reserved, so there is always a candidate.
int MixerAudioDevice::FreeOneShotChannel() {
    int oldest = -1;
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channel < kMaxVoices && voiceTaken_[channel]) continue;
        if (!Mix_Playing(channel)) return channel;
        if (oldest < 0 || oneShots_[channel].started < oneShots_[oldest].started) oldest = channel;
    }
    return oldest;
}

int MixerAudioDevice::MixerVolume(const Source& source, float scale) {
    if (source.muted) return 0;
    float volume = std::clamp(source.volume * scale, 0.0f, 1.0f);
    // Adding 0.5 rounds to the nearest step: 0.3 gives 38.4 and becomes 38. A volume of 0.8 with
    // scale 2 is clamped to 1 and gives 128.
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace engine
