#pragma once

#include <filesystem>
#include <string>

namespace game_test {

// A fresh settings file in its own temporary folder, bound as the game's store while this lives
// and removed with its folder afterwards. Log lines stay off stderr meanwhile, so a test's
// expected errors do not clutter its output.
class TemporarySettings {
public:
    // The folder is "<temp>/<prefix>-XXXXXX".
    explicit TemporarySettings(const std::string& prefix);
    ~TemporarySettings();
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    // Closes and reopens the store, as the next run of the game would.
    void Reopen();
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace game_test
