/*
 * Holds the process-wide platform state and answers where user data and assets live and how links
 * are opened. The setters store into one shared state object that the other methods read on each
 * call. The user data folder is worked out afresh every time, while the asset folder is fixed by
 * the first call.
 */
#include "engine/app/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/Log.h"

namespace engine {
namespace {
struct PlatformState {
    std::string identifier = "com.mirelo.quest";
    std::function<void(std::string_view)> openHook;
    std::vector<std::string> opened;
    std::filesystem::path userData;
};
// Built on the first call, so it is ready even for callers that run during static initialisation.
PlatformState& State() {
    static PlatformState state;
    return state;
}
}  // namespace

const std::string& Platform::ApplicationIdentifier() {
    return State().identifier;
}
void Platform::SetApplicationIdentifier(std::string id) {
    State().identifier = std::move(id);
}

void Platform::OpenURL(std::string_view url) {
    auto& s = State();
    // Recorded before anything is tried, so the list also holds links passed to the hook and links
    // that failed to open.
    s.opened.emplace_back(url);
    if (s.openHook) {
        s.openHook(url);
        return;
    }
    // A string_view need not end in a null character, which SDL's C interface requires.
    std::string link(url);
    if (SDL_OpenURL(link.c_str()) != 0)
        Log::Error("Could not open " + link + ": " + SDL_GetError());
}

void Platform::SetOpenUrlHook(std::function<void(std::string_view)> hook) {
    State().openHook = std::move(hook);
}

const std::vector<std::string>& Platform::OpenedUrls() {
    return State().opened;
}

void Platform::SetUserDataFolder(std::filesystem::path folder) {
    State().userData = std::move(folder);
}

// The first source that yields a folder wins, and an empty MQ_USER_DATA counts as unset. If the
// folder cannot be created, the error is logged and the path is still returned.
std::filesystem::path Platform::UserDataFolder() {
    std::filesystem::path folder;
    if (!State().userData.empty()) {
        folder = State().userData;
    } else if (const char* env = std::getenv("MQ_USER_DATA"); env && *env) {
        folder = env;
    } else if (char* pref = SDL_GetPrefPath("Mirelo", "MirelosQuest")) {
        folder = pref;
        // SDL allocated this string and the caller must free it; folder already holds its own
        // copy.
        SDL_free(pref);
    } else {
        folder = std::filesystem::temp_directory_path() / "MirelosQuest";
        Log::Error("No per-user data folder; saving under " + folder.string());
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("Cannot create " + folder.string() + ": " + ec.message());
    return folder;
}

std::filesystem::path Platform::AssetFolder() {
    // The lambda runs once, so changing MQ_ASSETS after the first call has no effect.
    static const std::filesystem::path folder = [] {
        if (const char* env = std::getenv("MQ_ASSETS"); env && *env)
            return std::filesystem::path(env);
        if (char* base = SDL_GetBasePath()) {
            std::filesystem::path beside = std::filesystem::path(base) / "assets";
            SDL_free(base);
            std::error_code ec;
            // An "assets" folder without "sprites" in it is passed over for the built-in path. The
            // error_code form reports a failed lookup as false instead of throwing.
            if (std::filesystem::is_directory(beside / "sprites", ec)) return beside;
        }
        return std::filesystem::path(MQ_ASSET_DIR);
    }();
    return folder;
}

void Platform::KeepFreedLargeBlocks() {
#if defined(__GLIBC__)
    // Blocks up to 32 MB come from the heap, and up to 64 MB freed at its top is kept there
    // before any of it goes back to the system.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // Setting either threshold also turns off glibc's own adjustment of them, so both values stay
    // as given.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

}  // namespace engine
