/*
 * Turns a JSON tileset description into tile sprites, scenery flags, two backgrounds and music.
 * Load checks the description and its tile picture before it replaces any tiles, so a refused one
 * leaves the manager as it was. The sprite list and the scenery flags have the same length and are
 * both indexed by tile id minus one, which TileSprite depends on when it turns an id into a
 * sprite.
 */
#include "game/level/TilesetManager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"

namespace game {
namespace {

using Json = nlohmann::json;

int IntField(const Json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string StringField(const Json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::shared_ptr<engine::Sprite> Background(const std::filesystem::path& path) {
    std::shared_ptr<engine::Texture> texture = engine::Texture::Shared(path.string());
    if (!texture) return nullptr;
    // The flag sits on the texture, not on the sprite, so it holds for everything that uses this
    // texture.
    texture->repeat = true;  // the background scrolls by wrapping its picture
    return engine::Sprite::FromTexture(std::move(texture));
}

// The description names the music as a path from the repository ("assets/music/x.wav"); the
// game's asset folder may sit elsewhere when packaged, so only the part inside it counts.
std::filesystem::path MusicPath(const Json& description) {
    std::string file = StringField(description, "musicFile");
    const std::string prefix = "assets/";
    // rfind from position 0 matches only at the very start, so "assets/" further inside a path
    // stays.
    if (file.rfind(prefix, 0) == 0) file.erase(0, prefix.size());
    if (file.empty()) {
        std::string name = StringField(description, "music");
        if (name.empty()) return {};
        file = "music/" + name + ".wav";
    }
    return engine::Platform::AssetFolder() / file;
}

}  // namespace

bool TilesetManager::Load(const std::filesystem::path& descriptionPath) {
    std::ifstream in(descriptionPath);
    // The false turns exceptions off: malformed JSON comes back as a discarded value, which the
    // next test catches.
    Json description = Json::parse(in, nullptr, false);
    if (!in || description.is_discarded() || !description.is_object()) {
        engine::Log::Error("Cannot read tileset " + descriptionPath.string());
        return false;
    }
    const std::filesystem::path folder = descriptionPath.parent_path();
    const int cell = IntField(description, "tileWidth", 56);
    const int columns = IntField(description, "columns", 0);
    const int count = IntField(description, "count", 0);
    auto texture = engine::Texture::Shared((folder / StringField(description, "image")).string());
    // A columns value of zero has to be refused here, because the loop below divides by it.
    if (!texture || cell <= 0 || columns <= 0 || count <= 0) {
        engine::Log::Error("Tileset " + descriptionPath.string() + " has no usable tile picture");
        return false;
    }
    listSprite.clear();
    for (int n = 0; n < count; ++n) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = texture->name() + "/" + std::to_string(n + 1);
        sprite->texture = texture;
        // With 56-pixel cells and 10 columns, n = 23 lies at x = 3 * 56 = 168, y = 2 * 56 = 112
        // and is tile id 24.
        sprite->x = (n % columns) * cell;
        sprite->y = (n / columns) * cell;
        sprite->w = sprite->h = cell;
        // Cutting stops at the first cell that leaves the picture. Skipping just that cell would
        // shift the later sprites and break the link between id and index.
        if (sprite->x + cell > texture->width() || sprite->y + cell > texture->height()) break;
        listSprite.push_back(std::move(sprite));
    }
    scenery.assign(listSprite.size(), false);
    if (auto tiles = description.find("tiles"); tiles != description.end() && tiles->is_object()) {
        static const char* const kScenery[] = {
            "bush_",     "cloud_",    "hill_", "fence",  "grass_tuft", "flower", "tree_",
            "sign_post", "back_wall", "torch", "window", "column",     "chain"};
        for (auto& [key, value] : tiles->items()) {
            if (!value.is_string()) continue;
            // atoi gives 0 for a key that is not a number, and the id >= 1 test below drops it.
            // Key "5" with a name starting with "bush_" sets scenery[4].
            int id = std::atoi(key.c_str());
            const std::string name = value.get<std::string>();
            for (const char* prefix : kScenery)
                if (id >= 1 && id <= static_cast<int>(scenery.size()) && name.rfind(prefix, 0) == 0)
                    scenery[id - 1] = true;
        }
    }
    auto backgrounds = description.find("backgrounds");
    if (backgrounds != description.end() && backgrounds->is_array() && backgrounds->size() >= 2 &&
        (*backgrounds)[0].is_string() && (*backgrounds)[1].is_string()) {
        bg1 = Background(folder / (*backgrounds)[0].get<std::string>());
        bg2 = Background(folder / (*backgrounds)[1].get<std::string>());
    } else {
        engine::Log::Error("Tileset " + descriptionPath.string() + " names no two backgrounds");
    }
    std::filesystem::path musicPath = MusicPath(description);
    if (!musicPath.empty()) music = engine::AudioClip::Load(musicPath);
    return true;
}

const std::shared_ptr<engine::Sprite>* TilesetManager::TileSprite(int id) const {
    // Id 0 and ids past the last cut tile give null. The returned pointer leads into listSprite,
    // so it must not be kept across another Load.
    if (id < 1 || id > static_cast<int>(listSprite.size())) return nullptr;
    return &listSprite[id - 1];
}

}  // namespace game
