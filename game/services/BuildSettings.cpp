/*
 * Fills static fields with a store link and a cheat switch read from a JSON asset. Either getter
 * loads the asset on first use, while a direct call to Load always reads again and starts from the
 * defaults. The value given to SetCheats sits in a field of its own that Load leaves alone, so the
 * two may come in either order.
 */
#include "game/services/BuildSettings.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// A link we are willing to open: "scheme://rest" with a plain scheme and no query or fragment
// of its own (the game adds the query), and nothing that could split the link.
bool IsPlainLink(const std::string& link) {
    size_t colon = link.find("://");
    if (colon == std::string::npos || colon == 0) return false;
    for (size_t i = 0; i < colon; ++i) {
        char c = link[i];
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                  (i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!ok) return false;
    }
    // Where char is signed, bytes from 0x80 up are negative, so the first test also rejects
    // non-ASCII text.
    for (char c : link)
        if (c <= ' ' || c == '?' || c == '#' || c == '"' || c == '\\' || c == 0x7f) return false;
    return link.size() > colon + 3;
}

}  // namespace

const std::string& BuildSettings::StoreLink() {
    if (!loaded_) Load(engine::Platform::Asset("config/build.json"));
    return storeLink_;
}

bool BuildSettings::Cheats() {
    if (!loaded_) Load(engine::Platform::Asset("config/build.json"));
    return cheats_ || cheatsOverride_;
}

void BuildSettings::SetCheats(bool on) {
    cheatsOverride_ = on;
}

void BuildSettings::Load(const std::filesystem::path& path) {
    // Set before the read, so a missing file is tried and logged once and not again by each
    // getter.
    loaded_ = true;
    storeLink_ = kDefaultStoreLink;
    cheats_ = false;
    std::ifstream in(path);
    if (!in) {
        engine::Log::Warning("Build settings: cannot read " + path.string() + "; using defaults");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value that is no object, so
    // both entries keep their defaults.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
    auto cheats = doc.is_object() ? doc.find("cheats") : doc.end();
    cheats_ = doc.is_object() && cheats != doc.end() && cheats->is_boolean() && cheats->get<bool>();
    auto link = doc.is_object() ? doc.find("storeLink") : doc.end();
    if (doc.is_object() && link != doc.end() && link->is_string() &&
        IsPlainLink(link->get<std::string>())) {
        storeLink_ = link->get<std::string>();
        return;
    }
    engine::Log::Warning("Build settings: " + path.string() +
                         " has no usable \"storeLink\"; using " + kDefaultStoreLink);
}

}  // namespace game
