/*
 * Tests the assets before the game starts and words the first problem found as a message for the
 * player. The check goes from the folder to the plain files and then the fonts, stopping at the
 * first failure, so a message names one path.
 */
#include "game/scenes/AssetCheck.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>

#include "engine/ui/FontCache.h"

namespace game {

namespace {

namespace fs = std::filesystem;

constexpr const char* kFiles[] = {"catalogue.json", "sprites/ui.json", "sprites/ui.png"};
constexpr const char* kFonts[] = {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf",
                                  "fonts/LeagueSpartan-Black.otf"};

// Reading one byte proves that the file opens and is not empty; the error code keeps the file test
// from throwing.
bool Readable(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    char byte = 0;
    return in.read(&byte, 1).gcount() == 1;
}

}  // namespace

std::string FindAssetProblem(const fs::path& folder) {
    const std::string hint = " (reinstall the game, or point MQ_ASSETS at its assets folder)";
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return "The game's assets folder " + folder.string() + " is missing" + hint + ".";
    for (const char* name : kFiles)
        if (!Readable(folder / name))
            return "The game cannot read " + (folder / name).string() + hint + ".";
    for (const char* name : kFonts) {
        fs::path font = folder / name;
        if (!Readable(font)) return "The game cannot read its font " + font.string() + hint + ".";
        // A font can be readable and still be unusable, so the font cache is asked for its own
        // reason.
        if (std::string why = engine::FontCache::OpenProblem(font.string()); !why.empty())
            return "The game's font " + font.string() + " is damaged (" + why + ")" + hint + ".";
    }
    return {};
}

void ReportStartupFailure(const std::string& message, bool window) {
    std::fprintf(stderr, "Mirelo's Quest cannot start: %s\n", message.c_str());
    // The box has no parent window, so it can appear before the game has opened one.
    if (window)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Mirelo's Quest cannot start",
                                 message.c_str(), nullptr);
}

}  // namespace game
