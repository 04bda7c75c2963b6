#pragma once

#include <filesystem>
#include <string_view>

namespace engine::test {

// Sound files written for a test into a fresh temporary folder, removed afterwards.
class AudioTestFiles {
public:
    AudioTestFiles();
    ~AudioTestFiles();
    AudioTestFiles(const AudioTestFiles&) = delete;
    AudioTestFiles& operator=(const AudioTestFiles&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    // A 16-bit PCM sine tone.
    std::filesystem::path Wav(const char* name, double seconds, int rate = 22050,
                              int channels = 1) const;
    // An Ogg Vorbis sine tone, encoded with libvorbisenc.
    std::filesystem::path Ogg(const char* name, double seconds, int rate = 22050) const;
    // A file holding `bytes` as they are.
    std::filesystem::path Raw(const char* name, std::string_view bytes) const;

private:
    std::filesystem::path folder_;
};

}  // namespace engine::test
