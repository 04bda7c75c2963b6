/*
 * Turns text into textures and caches file bytes, opened fonts and finished strings. Render looks
 * for the string first and otherwise asks Font, which starts SDL_ttf when needed, loads the file
 * and opens the requested size. A path that failed is remembered and refused for sizes not yet
 * open. Finished strings sit in a map beside a list in order of use; each map entry holds an
 * iterator to its list node, so the two must change together.
 */
#include "engine/ui/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <climits>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

FontCache& FontCache::Instance() {
    static auto* cache = new FontCache();  // lives to the end: text textures may outlive scenes
    return *cache;
}

// The body runs before the members are destroyed, so the fonts close while the bytes they read
// from still exist.
FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        TTF_CloseFont(font);
}

// Memory from SDL_LoadFile must be released with SDL_free.
void FontCache::FileBytes::operator()(void* data) const {
    SDL_free(data);
}

std::string FontCache::DefaultFontPath() {
    static const std::string path = [] {
        std::error_code ec;
        std::filesystem::path shipped =
            std::filesystem::path(MQ_ASSET_DIR) / "fonts/DejaVuSans.ttf";
        if (std::filesystem::exists(shipped, ec)) return shipped.string();
        return std::string("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    }();
    return path;
}

std::string FontCache::OpenProblem(const std::string& path) {
    // TTF_Init counts its callers, so this pairs with its own TTF_Quit.
    if (TTF_Init() != 0) return std::string("font rendering does not start: ") + TTF_GetError();
    TTF_Font* font = TTF_OpenFont(path.c_str(), 16);
    // The text is copied here, before the calls below can replace SDL's error message.
    std::string problem = font ? "" : TTF_GetError();
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    return problem;
}

TTF_Font* FontCache::Font(const std::string& path, int size) {
    if (!ready_) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("Cannot start font rendering: ") + TTF_GetError());
            return nullptr;
        }
        ready_ = true;
    }
    auto key = std::make_pair(path, size);
    // Checked before failed_, so sizes already open keep working after another size of the same
    // file fails.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (failed_.count(path)) return nullptr;
    auto file = files_.find(path);
    if (file == files_.end()) {
        size_t length = 0;
        void* bytes = SDL_LoadFile(path.c_str(), &length);
        // SDL_RWFromConstMem takes an int length, so a larger file cannot be passed on.
        if (!bytes || length > static_cast<size_t>(INT_MAX)) {
            Log::Error("Cannot open font " + path + ": " + (bytes ? "too large" : SDL_GetError()));
            SDL_free(bytes);
            failed_[path] = true;
            return nullptr;
        }
        file =
            files_.emplace(path, std::pair{std::unique_ptr<void, FileBytes>(bytes), length}).first;
    }
    const auto& [bytes, length] = file->second;
    // The 1 hands the stream to SDL_ttf to close, but not the memory behind it: the bytes in
    // files_ must outlive the font.
    TTF_Font* font =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes.get(), static_cast<int>(length)), 1, size);
    if (!font) {
        Log::Error("Cannot open font " + path + ": " + TTF_GetError());
        failed_[path] = true;
        // Other open sizes may still read from these bytes; erasing them then would leave those
        // fonts with freed memory.
        const bool inUse = std::any_of(fonts_.begin(), fonts_.end(),
                                       [&](const auto& open) { return open.first.first == path; });
        if (!inUse) files_.erase(path);  // no size of it will be opened again
        return nullptr;
    }
    fonts_.emplace(key, font);
    return font;
}

std::shared_ptr<Texture> FontCache::Render(const std::string& fontPath, int pixelSize,
                                           const std::string& text) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{fontPath, pixelSize, text};
    if (auto it = strings_.find(key); it != strings_.end()) {
        // Splicing moves the node to the front without copying it, and the stored iterator stays
        // valid.
        ages_.splice(ages_.begin(), ages_, it->second.age);
        return it->second.texture;
    }
    TTF_Font* font = Font(fontPath, pixelSize);
    if (!font) return nullptr;
    // A wrap width of 0 breaks lines only at newlines.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    auto texture = std::make_shared<Texture>(surface, text);
    if (strings_.size() >= kCapacity) {
        // The map entry goes first because its key is read from the list node that is popped next.
        // Anyone still holding the texture keeps it alive.
        strings_.erase(ages_.back());
        ages_.pop_back();
    }
    ages_.push_front(key);
    strings_.emplace(key, Entry{texture, ages_.begin()});
    return texture;
}

}  // namespace engine
