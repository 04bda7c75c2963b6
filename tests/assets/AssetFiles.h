#pragma once

#include <SDL.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

// Reading the shipped assets the way the game will: JSON through nlohmann, PNG through
// SDL2_image, WAV through SDL. Paths are relative to the repository root.
namespace asset_test {

std::string RepoPath(const std::string& relative);
nlohmann::json LoadJson(const std::string& relative);

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The image converted to RGBA32, or null with the SDL error in `error`.
Surface LoadRgba(const std::string& relative, std::string& error);
// RGBA of one pixel of an RGBA32 surface.
Uint32 PixelAt(const SDL_Surface* s, int x, int y);

struct Pcm {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    std::vector<float> samples;  // first channel, in [-1, 1]
};
// Reads a WAV file; false with the SDL error in `error` when it does not load.
bool LoadWav(const std::string& relative, Pcm& out, std::string& error);

// Every string value in a JSON tree (object keys starting with '_' are notes and skipped).
void CollectStrings(const nlohmann::json& node, std::vector<std::string>& out);

}  // namespace asset_test
