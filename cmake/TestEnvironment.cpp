// Linked into every test program: tests run headless (no window, no sound device) and keep their
// files out of the player's own user data folder, unless the caller's environment says otherwise.
// Set before main, so the first SDL call sees it.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MQ_HEADLESS", "1", 0);
    std::error_code ec;
    auto folder = std::filesystem::temp_directory_path(ec) /
                  ("mq-test-user-" + std::to_string(getpid()));
    setenv("MQ_USER_DATA", folder.c_str(), 0);
    return true;
}();
}  // namespace
