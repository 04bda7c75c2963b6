#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
// Clips are shared and immutable; a null reference is "no clip" and plays nothing.
using AudioClipRef = std::shared_ptr<const AudioClip>;

// A sound or piece of music in a WAV or Ogg Vorbis file. Loading reads the file's header (its
// length and format) and checks that it is playable; the samples themselves are decoded by the
// audio device the first time the clip is played.
class AudioClip {
public:
    enum class Format { Wav, OggVorbis };

    // The clip at `path`, loaded once and then shared by every caller that names the same file.
    // A relative path is taken from the asset folder. A missing or unplayable file logs an error
    // and gives null.
    static AudioClipRef Load(const std::filesystem::path& path);
    // Where relative clip paths start (by default the game's asset folder).
    static void SetAssetFolder(std::filesystem::path folder);
    // Forgets every loaded clip; references already handed out stay valid.
    static void ClearCache();

    AudioClip(std::filesystem::path path, Format format, double length, int frequency,
              int channels);

    // The file's name without extension ("jump"); what logs and recordings call the clip.
    const std::string& name() const { return name_; }
    // Absolute and normalised; the key of the cache and of the device's decoded samples.
    const std::filesystem::path& path() const { return path_; }
    Format format() const { return format_; }
    // Seconds.
    double length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

private:
    std::filesystem::path path_;
    std::string name_;
    Format format_;
    double length_;
    int frequency_;
    int channels_;
};

}  // namespace engine
