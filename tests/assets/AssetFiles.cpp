/*
 * Loads the repository's asset files for tests: JSON, images and sounds, with paths taken relative
 * to the source folder. LoadJson throws on failure, whereas the image and sound loaders report
 * through an error string. Images are brought to one pixel layout, which PixelAt relies on.
 */
#include "AssetFiles.h"

#include <SDL_image.h>

#include <fstream>
#include <stdexcept>

namespace asset_test {

std::string RepoPath(const std::string& relative) {
    return std::string(MQ_SOURCE_DIR) + "/" + relative;
}

nlohmann::json LoadJson(const std::string& relative) {
    std::ifstream in(RepoPath(relative));
    if (!in) throw std::runtime_error("cannot open " + relative);
    return nlohmann::json::parse(in);
}

Surface LoadRgba(const std::string& relative, std::string& error) {
    SDL_Surface* raw = IMG_Load(RepoPath(relative).c_str());
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    // Gives each pixel four bytes in the order red, green, blue, alpha, whatever the file's own
    // format.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!rgba) error = SDL_GetError();
    return Surface(rgba);
}

Uint32 PixelAt(const SDL_Surface* s, int x, int y) {
    // Rows are stepped by pitch, in bytes, since a row may be padded beyond width * 4.
    const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 value;
    SDL_memcpy(&value, row + x * 4, 4);
    return value;
}

bool LoadWav(const std::string& relative, Pcm& out, std::string& error) {
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(RepoPath(relative).c_str(), &wav, &buffer, &length)) {
        error = SDL_GetError();
        return false;
    }
    out.rate = wav.freq;
    out.channels = wav.channels;
    out.format = wav.format;
    out.samples.clear();
    // Other sample formats still return true but leave samples empty, so a caller has to look at
    // format.
    if (wav.format == AUDIO_S16LSB && wav.channels > 0) {
        const auto* pcm = reinterpret_cast<const Sint16*>(buffer);
        // Two bytes per sample: 400 bytes in stereo make 100 frames.
        const size_t frames = length / (2 * wav.channels);
        out.samples.reserve(frames);
        // Keeps only the first channel of each frame, scaled to -1 up to just below 1; 16384
        // becomes 0.5.
        for (size_t i = 0; i < frames; ++i)
            out.samples.push_back(pcm[i * wav.channels] / 32768.0f);
    }
    SDL_FreeWAV(buffer);
    return true;
}

// Walks the tree depth first and gathers string values, not keys.
void CollectStrings(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_string()) {
        out.push_back(node.get<std::string>());
    } else if (node.is_array()) {
        for (const auto& v : node)
            CollectStrings(v, out);
    } else if (node.is_object()) {
        for (const auto& [key, v] : node.items()) {
            // A key starting with an underscore excludes everything beneath it, as does an empty
            // key.
            if (!key.empty() && key[0] != '_') CollectStrings(v, out);
        }
    }
}

}  // namespace asset_test
