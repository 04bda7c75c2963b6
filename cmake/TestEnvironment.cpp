// Linked into every test program: tests run headless (no window, no sound device) and keep their
// files out of the player's own user data folder, unless the caller's environment says otherwise.
// Set before main, so the first SDL call sees it.
//
// Each test process also gets a temporary folder of its own (TMPDIR, which
// std::filesystem::temp_directory_path and the game processes it starts both follow): ctest runs
// tests side by side, and two checkouts may run the same test at the same moment, so a fixed name
// under /tmp would be shared between runs that know nothing of each other.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {
std::filesystem::path gTemporary;
std::filesystem::path gUserData;

const bool kHeadless = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("MQ_HEADLESS", "1", 0);
    std::error_code ec;
    gTemporary = std::filesystem::temp_directory_path(ec) / ("mq-test-" + std::to_string(getpid()));
    if (std::filesystem::create_directories(gTemporary, ec) ||
        std::filesystem::is_directory(gTemporary)) {
        setenv("TMPDIR", gTemporary.c_str(), 1);
        // What a failing test kept for a look stays; an empty folder goes.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(gTemporary, ignored);
        });
    }
    if (!std::getenv("MQ_USER_DATA")) {
        gUserData = std::filesystem::temp_directory_path(ec) / "user-data";
        setenv("MQ_USER_DATA", gUserData.c_str(), 0);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(gUserData, ignored);
        });
    }
    return true;
}();
}  // namespace
