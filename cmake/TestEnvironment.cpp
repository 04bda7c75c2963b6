// Linked into every test program: tests run headless (no window, no sound device) and keep their
// files out of the player's own user data folder, unless the caller's environment says otherwise.
// Set before main, so the first SDL call sees it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::filesystem::path gUserData;

const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MQ_HEADLESS", "1", 0);
    std::error_code ec;
    if (!std::getenv("MQ_USER_DATA")) {
        gUserData = std::filesystem::temp_directory_path(ec) /
                    ("mq-test-user-" + std::to_string(getpid()));
        setenv("MQ_USER_DATA", gUserData.c_str(), 0);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(gUserData, ignored);
        });
    }
    return true;
}();
}  // namespace
