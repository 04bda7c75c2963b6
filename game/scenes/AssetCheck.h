#pragma once

#include <filesystem>
#include <string>

namespace game {

// Exit code of a run that cannot start because its assets are missing or unreadable.
constexpr int kExitAssetsUnusable = 3;

// Empty when the assets folder holds what every screen needs (the UI atlas, the catalogue and
// the fonts, each readable); otherwise one sentence for the player saying what is wrong and
// where. Without them the game would open a blank window with invisible buttons.
std::string FindAssetProblem(const std::filesystem::path& folder);

// Says that the game cannot start: on stderr, and in a message box when the run has a window.
void ReportStartupFailure(const std::string& message, bool window);

}  // namespace game
