#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Opened fonts and rendered strings, shared by every Text. A string is rendered once per font
// and pixel size (white, so colour comes from the draw) and kept until the cache is full, when
// the least recently used strings go. Each font file is read once and every size of it opened
// from memory: opening from the file read it again in small pieces, several times slower (a
// level's first frame opened four sizes).
class FontCache {
public:
    static FontCache& Instance();
    ~FontCache();

    // The game's text font (assets/fonts/DejaVuSans.ttf), else the system's DejaVu Sans.
    static std::string DefaultFontPath();

    // Empty when the font at `path` opens; otherwise why it does not. Nothing is logged or cached.
    static std::string OpenProblem(const std::string& path);

    // Null (logged once per font) when the font cannot be opened or the text is empty.
    std::shared_ptr<Texture> Render(const std::string& fontPath, int pixelSize,
                                    const std::string& text);
    size_t cachedStrings() const { return strings_.size(); }
    static constexpr size_t kCapacity = 512;

private:
    FontCache() = default;
    TTF_Font* Font(const std::string& path, int size);

    using Key = std::tuple<std::string, int, std::string>;
    struct Entry {
        std::shared_ptr<Texture> texture;
        std::list<Key>::iterator age;
    };
    struct FileBytes {
        void operator()(void* data) const;
    };
    std::map<std::string, std::pair<std::unique_ptr<void, FileBytes>, size_t>> files_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;  // reading from files_
    std::map<std::string, bool> failed_;
    std::map<Key, Entry> strings_;
    std::list<Key> ages_;  // most recent first
    bool ready_ = false;
};

}  // namespace engine
