/*
 * Turns a path into a shared clip description holding format, length, rate and channels. Load
 * resolves the path, looks it up in the cache, and on a miss has ReadClip check the file, sniff
 * its format and hand it to the WAV or Ogg reader. The readers report failure as null plus an
 * error text, which Load logs. Cache and asset folder live in one static object without locking.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ClipCache {
    std::filesystem::path assetFolder = MQ_ASSET_DIR;
    // Keyed by the resolved path. Each entry holds a reference, so a clip stays loaded until
    // ClearCache even when nobody else uses it.
    std::unordered_map<std::string, AudioClipRef> clips;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Different spellings of one file must give one cache key: "sfx/../jump.wav" and "jump.wav" both
// end as the same absolute path. weakly_canonical accepts parts that do not exist, so a missing
// file still gets a full path for the error message.
std::filesystem::path Resolve(const std::filesystem::path& path) {
    std::filesystem::path full = path.is_absolute() ? path : Cache().assetFolder / path;
    std::error_code error;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(full, error);
    return error ? full.lexically_normal() : canonical;
}

// The first bytes say the format; the extension may lie.
std::optional<AudioClip::Format> Sniff(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    char magic[12] = {};
    // A file shorter than 12 bytes fails this read and counts as an unknown format.
    if (!file.read(magic, sizeof magic)) return std::nullopt;
    std::string_view head(magic, sizeof magic);
    // Bytes 4 to 7 are the RIFF size field, which varies from file to file and is not compared.
    if (head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE") return AudioClip::Format::Wav;
    if (head.substr(0, 4) == "OggS") return AudioClip::Format::OggVorbis;
    return std::nullopt;
}

AudioClipRef ReadWav(const std::filesystem::path& path, std::string& error) {
    SDL_AudioSpec wavFormat{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &samples, &bytes)) {
        error = SDL_GetError();
        return nullptr;
    }
    // Only the byte count and the format are needed from here on, so the loaded samples go back at
    // once.
    SDL_FreeWAV(samples);
    int frameBytes = wavFormat.channels * static_cast<int>(SDL_AUDIO_BITSIZE(wavFormat.format) / 8);
    // Both values are divisors below.
    if (wavFormat.freq <= 0 || frameBytes <= 0) {
        error = "no audio format";
        return nullptr;
    }
    // For 16-bit stereo a frame is 2 * 16 / 8 = 4 bytes, so 176400 bytes at 44100 Hz give 176400 /
    // 4 / 44100 = 1 second.
    double length = static_cast<double>(bytes) / frameBytes / wavFormat.freq;
    return std::make_shared<AudioClip>(path, AudioClip::Format::Wav, length, wavFormat.freq,
                                       wavFormat.channels);
}

AudioClipRef ReadOgg(const std::filesystem::path& path, std::string& error) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    // Gives a negative code when the total cannot be determined, which the length check below
    // rejects.
    double length = ov_time_total(&file, -1);
    AudioClipRef clip;
    if (info && info->rate > 0 && info->channels > 0 && length >= 0)
        clip = std::make_shared<AudioClip>(path, AudioClip::Format::OggVorbis, length,
                                           static_cast<int>(info->rate), info->channels);
    else
        error = "unreadable Ogg Vorbis header";
    // Also closes the file and releases what info points to, so it comes after the clip has copied
    // the values.
    ov_clear(&file);
    return clip;
}

AudioClipRef ReadClip(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "no such file";
        return nullptr;
    }
    std::optional<AudioClip::Format> format = Sniff(path);
    if (!format) {
        error = "neither WAV nor Ogg Vorbis";
        return nullptr;
    }
    return *format == AudioClip::Format::Wav ? ReadWav(path, error) : ReadOgg(path, error);
}

}  // namespace

// The parameter has been moved from by the time name_ is set, so the name is taken from path_.
// This relies on path_ being declared before name_.
AudioClip::AudioClip(std::filesystem::path path, Format format, double length, int frequency,
                     int channels)
    : path_(std::move(path)),
      name_(path_.stem().string()),
      format_(format),
      length_(length),
      frequency_(frequency),
      channels_(channels) {}

AudioClipRef AudioClip::Load(const std::filesystem::path& path) {
    std::filesystem::path full = Resolve(path);
    auto& clips = Cache().clips;
    if (auto it = clips.find(full.string()); it != clips.end()) return it->second;
    std::string error;
    AudioClipRef clip = ReadClip(full, error);
    if (!clip) {
        Log::Error("Audio clip " + full.string() + " not loaded: " + error);
        // Failures are not cached: the next Load of this path reads the file again and logs again
        // if it still fails.
        return nullptr;
    }
    clips.emplace(full.string(), clip);
    return clip;
}

// Affects only relative paths loaded later; cached clips keep their absolute keys.
void AudioClip::SetAssetFolder(std::filesystem::path folder) {
    Cache().assetFolder = std::move(folder);
}

void AudioClip::ClearCache() {
    Cache().clips.clear();
}

}  // namespace engine
