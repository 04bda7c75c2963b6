/*
 * Fills the text either from its file on the first Load or from a given string, with both ways
 * ending in SetText, which sets up the buffer and marks it loaded.
 */
#include "game/level/TextAsset.h"

#include <simdjson.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace game {

TextAsset::TextAsset(std::string name, std::filesystem::path path)
    : name_(std::move(name)), path_(std::move(path)) {}

TextAsset TextAsset::FromText(std::string name, std::string text) {
    TextAsset asset(std::move(name), {});
    asset.SetText(std::move(text));
    return asset;
}

bool TextAsset::Load() {
    // A failed read leaves loaded_ false, so a later call tries the file again.
    if (loaded_) return true;
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream buffer;
    if (in) buffer << in.rdbuf();
    if (!in || in.bad()) {
        engine::Log::Error("Cannot read map file " + path_.string());
        return false;
    }
    SetText(std::move(buffer).str());
    return true;
}

void TextAsset::SetText(std::string text) {
    text_ = std::move(text);
    // Reserving changes only the capacity; size() still ends at the last character.
    text_.reserve(text_.size() + simdjson::SIMDJSON_PADDING);
    loaded_ = true;
}

}  // namespace game
