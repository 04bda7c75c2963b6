#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace engine {

class SpriteAtlas;
class Texture;

// Decoded pictures and sprite atlases kept by the path they were read from, so a scene load
// (a level after the menu, the next level, a retry) finds them decoded instead of reading and
// inflating the same PNGs again. The display owns the cache of a run and it goes with it; with
// no display open (tests, tools) one cache serves the whole process. An entry whose file was
// written since it was read is read again, so a picture saved while the game runs shows on the
// next load as before. A failed read is not kept: the next request tries again.
class AssetCache {
public:
    // The cache of the open display (the one made last), else the process's own.
    static AssetCache& Current();

    // `current`: whether it serves Current() while it lives (the display's does).
    explicit AssetCache(bool current);
    ~AssetCache();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // Null, with the loader's logged error, when the file cannot be read.
    std::shared_ptr<Texture> GetTexture(const std::string& path);
    std::shared_ptr<SpriteAtlas> GetAtlas(const std::string& jsonPath);
    size_t size() const { return textures_.size() + atlases_.size(); }

private:
    template <class T>
    struct Entry {
        std::filesystem::file_time_type written;
        std::shared_ptr<T> asset;
    };
    template <class T, class Loader>
    static std::shared_ptr<T> Find(std::map<std::string, Entry<T>>& entries,
                                   const std::string& path, Loader load);

    std::map<std::string, Entry<Texture>> textures_;
    std::map<std::string, Entry<SpriteAtlas>> atlases_;
    bool current_ = false;
    AssetCache* previous_ = nullptr;
};

}  // namespace engine
