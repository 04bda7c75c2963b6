#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Process-wide facts and hooks about the device the game runs on.
class Platform {
public:
    // The application identifier used for store links ("id=" of the app-details page).
    static const std::string& ApplicationIdentifier();
    static void SetApplicationIdentifier(std::string id);

    // Opens a link with the system's handler. Headless runs and tests install a hook instead,
    // so nothing leaves the process; every opened link is also remembered (OpenedUrls).
    static void OpenURL(std::string_view url);
    static void SetOpenUrlHook(std::function<void(std::string_view)> hook);
    static const std::vector<std::string>& OpenedUrls();

    // The folder for saves and logs: the configured folder (--settings), else MQ_USER_DATA if
    // set, else the platform's per-user data folder. Created on first use.
    static std::filesystem::path UserDataFolder();
    static void SetUserDataFolder(std::filesystem::path folder);

    // The folder holding the game's assets: beside the executable when packaged, otherwise the
    // source tree's (MQ_ASSETS overrides both).
    static std::filesystem::path AssetFolder();
    static std::filesystem::path Asset(std::string_view relative) {
        return AssetFolder() / relative;
    }

    // Keeps large freed blocks for reuse instead of handing them back to the system at once.
    // Pictures, their uploads and the software renderer's scratch surfaces are megabytes each,
    // made and freed as scenes load and frames draw; glibc maps every block over 128 KB afresh
    // and unmaps it when freed, so each one paid its page faults again (about a millisecond per
    // background picture). Idempotent; nothing where the C library has no such setting.
    static void KeepFreedLargeBlocks();
};

}  // namespace engine
