#pragma once

#include <filesystem>
#include <string>

namespace game {

// A text packaged with the game (a map), read from its file the first time it is asked for and
// then kept. The text's buffer keeps spare room after the last character so the JSON reader can
// scan it in place.
class TextAsset {
public:
    TextAsset(std::string name, std::filesystem::path path);
    // A text given directly (tests, a map handed to the headless driver).
    static TextAsset FromText(std::string name, std::string text);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    // Reads the file once; false with an error line when it cannot be read.
    bool Load();
    // Empty until Load succeeded.
    const std::string& text() const { return text_; }
    bool loaded() const { return loaded_; }

private:
    void SetText(std::string text);

    std::string name_;
    std::filesystem::path path_;
    std::string text_;
    bool loaded_ = false;
};

}  // namespace game
