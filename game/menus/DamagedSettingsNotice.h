#pragma once

#include <filesystem>
#include <string>

namespace game {

// A settings file that could not be read was set aside and a fresh one started: the player's
// coins and levels seem gone. The first scene that can show a popup says so, once per run, and
// names the kept file, so nobody thinks the game threw it away.
class DamagedSettingsNotice {
public:
    static constexpr const char* kTitle = "Progress Reset";

    // Shows the popup when the bound store started afresh and this run has not told yet.
    static void ShowOnce();
    // The popup's message for a damaged file kept at `copy`.
    static std::string Message(const std::filesystem::path& copy);
    // Forget that the popup was shown (a test starts a new run).
    static void ResetForTest();

private:
    static inline bool shown_ = false;
};

}  // namespace game
