#pragma once

#include <filesystem>
#include <string>

namespace engine {

struct AppConfig {
    std::string title = "Mirelo's Quest";
    int width = 1280;  // window size in pixels (landscape)
    int height = 720;
    bool fullscreen = false;
    // No window and no sound device; frames step by headlessFrameTime as fast as they run.
    bool headless = false;
    float headlessFrameTime = 1.0f / 60.0f;
    // Stop after this many frames (or seconds of real frame time) when above 0.
    long maxFrames = 0;
    double maxSeconds = 0;
    // Where the settings store and other per-user files live; empty = the platform's folder
    // (overridden by the MQ_USER_DATA environment variable).
    std::filesystem::path userDataFolder;
    // Open "<user data>/settings.db" as the process-wide settings store at start.
    bool bindSettings = true;
};

}  // namespace engine
