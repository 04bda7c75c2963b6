/*
 * Serves textures and atlases by path through one lookup, Find, which reuses an entry only while
 * the file's write time equals the stored one. Caches made as current are chained through gCurrent
 * and previous_. Destroying the newest one hands Current() back to the one before it.
 */
#include "engine/render/AssetCache.h"

#include <system_error>

#include "engine/render/SpriteAtlas.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
AssetCache* gCurrent = nullptr;
}  // namespace

AssetCache& AssetCache::Current() {
    if (gCurrent) return *gCurrent;
    static auto* process = new AssetCache(false);  // lives on past every static texture
    return *process;
}

AssetCache::AssetCache(bool current) : current_(current) {
    if (!current_) return;
    previous_ = gCurrent;
    gCurrent = this;
}

AssetCache::~AssetCache() {
    if (current_ && gCurrent == this) gCurrent = previous_;
}

template <class T, class Loader>
std::shared_ptr<T> AssetCache::Find(std::map<std::string, Entry<T>>& entries,
                                    const std::string& path, Loader load) {
    // A file the file system cannot date (one packed in the app's archive) never changes.
    std::error_code error;
    auto written = std::filesystem::last_write_time(path, error);
    // Undated files all get the same zero time, so their entries keep matching.
    if (error) written = {};
    auto it = entries.find(path);
    if (it != entries.end() && it->second.written == written) return it->second.asset;
    std::shared_ptr<T> asset = load(path);
    if (!asset) {
        // A stale entry goes too, so a changed file that no longer loads does not leave its old
        // asset here.
        if (it != entries.end()) entries.erase(it);
        return asset;
    }
    // Replaces only the cache's reference; holders of the old asset keep it alive.
    entries[path] = Entry<T>{written, asset};
    return asset;
}

std::shared_ptr<Texture> AssetCache::GetTexture(const std::string& path) {
    return Find(textures_, path, [](const std::string& p) { return Texture::Load(p); });
}

std::shared_ptr<SpriteAtlas> AssetCache::GetAtlas(const std::string& jsonPath) {
    return Find(atlases_, jsonPath, [](const std::string& p) { return SpriteAtlas::Load(p); });
}

}  // namespace engine
