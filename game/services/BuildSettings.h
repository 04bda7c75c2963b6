#pragma once

#include <filesystem>
#include <string>

namespace game {

// The settings of this build (assets/config/build.json), read once per process.
class BuildSettings {
public:
    static constexpr const char* kDefaultStoreLink = "market://details";

    // Scheme, host and path of the store's app-details page, without the query.
    static const std::string& StoreLink();

    // The main menu shows its cheat button: "cheats" in the build settings (false when absent),
    // or SetCheats(true) from the command line.
    static bool Cheats();
    static void SetCheats(bool on);

    // Reads `path`; a missing or unreadable file, or a missing or malformed entry, keeps the
    // default and logs one line. Used by StoreLink on first use and by tests.
    static void Load(const std::filesystem::path& path);

private:
    static inline bool loaded_ = false;
    static inline std::string storeLink_ = kDefaultStoreLink;
    static inline bool cheats_ = false;
    static inline bool cheatsOverride_ = false;
};

}  // namespace game
