/*
 * Turns a JSON index and its image into named sprites and animation descriptions. Load reads the
 * text and hands it to Parse, which loads the texture first because every frame is checked against
 * its size and shares it. Animations stay as lists of frame names until Clip resolves them through
 * Find. A bad index or image fails the whole load, while a bad frame or animation entry is only
 * left out.
 */
#include "engine/render/SpriteAtlas.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/AssetCache.h"

namespace engine {
namespace {

using Json = nlohmann::json;

bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

// A missing key and a value of the wrong type both give the fallback, so a number written as a
// string is ignored without a log.
float Number(const Json& object, const char* key, float fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& jsonPath) {
    std::string text;
    if (!ReadText(jsonPath, text)) {
        Log::Error("Cannot read sprite atlas " + jsonPath);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    // A failed Parse may leave the atlas partly filled, so it is dropped here.
    if (!atlas->Parse(text, jsonPath)) return nullptr;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Shared(const std::string& jsonPath) {
    return AssetCache::Current().GetAtlas(jsonPath);
}

bool SpriteAtlas::Parse(const std::string& text, const std::string& jsonPath) {
    // The false turns off exceptions: malformed text gives a discarded value, which the next check
    // catches.
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("image") ||
        !doc["image"].is_string()) {
        Log::Error("Sprite atlas " + jsonPath + " is not a valid atlas index");
        return false;
    }
    auto folder = std::filesystem::path(jsonPath).parent_path();
    texture_ = Texture::Load((folder / doc["image"].get<std::string>()).string());
    if (!texture_) return false;
    float ppu = Number(doc, "pixelsPerUnit", 100);
    // Sprite::WorldSize divides by this, so zero and negative values fall back to 100.
    if (ppu <= 0) ppu = 100;
    if (doc.contains("frames") && doc["frames"].is_object()) {
        for (auto& [name, f] : doc["frames"].items()) {
            if (!f.is_object()) continue;
            auto sprite = std::make_shared<Sprite>();
            sprite->name = name;
            sprite->texture = texture_;
            // Fractions are cut toward zero: 12.9 becomes 12.
            sprite->x = static_cast<int>(Number(f, "x", 0));
            sprite->y = static_cast<int>(Number(f, "y", 0));
            sprite->w = static_cast<int>(Number(f, "w", 0));
            sprite->h = static_cast<int>(Number(f, "h", 0));
            sprite->pivot = {Number(f, "pivotX", 0.5f), Number(f, "pivotY", 0.5f)};
            sprite->pixelsPerUnit = ppu;
            // A border without exactly four entries is ignored, leaving the sprite without one; a
            // non-numeric entry counts as 0.
            if (f.contains("border") && f["border"].is_array() && f["border"].size() == 4)
                for (int i = 0; i < 4; ++i)
                    sprite->border[i] = f["border"][i].is_number() ? f["border"][i].get<int>() : 0;
            // Empty frames fail too. In an image 64 wide, x 48 with w 16 just fits (48 + 16 = 64),
            // while w 17 is skipped.
            bool inside = sprite->x >= 0 && sprite->y >= 0 && sprite->w > 0 && sprite->h > 0 &&
                          sprite->x + sprite->w <= texture_->width() &&
                          sprite->y + sprite->h <= texture_->height();
            if (!inside) {
                Log::Error("Sprite atlas " + jsonPath + ": frame " + name +
                           " lies outside its image; skipped");
                continue;
            }
            sprites_.emplace(name, std::move(sprite));
        }
    }
    if (doc.contains("animations") && doc["animations"].is_object()) {
        for (auto& [name, a] : doc["animations"].items()) {
            if (!a.is_object() || !a.contains("frames") || !a["frames"].is_array()) continue;
            Animation animation;
            // Names are not checked against the frames here; Clip drops the unknown ones.
            for (auto& frame : a["frames"])
                if (frame.is_string()) animation.frames.push_back(frame.get<std::string>());
            animation.fps = Number(a, "fps", 10);
            animation.loop =
                a.contains("loop") && a["loop"].is_boolean() ? a["loop"].get<bool>() : true;
            animations_.emplace(name, std::move(animation));
        }
    }
    return true;
}

std::shared_ptr<Sprite> SpriteAtlas::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

// Each call builds a new clip, but its sprites are shared with the atlas. Names without a sprite
// are left out, so four names with one unknown give three frames, and a known animation can yield
// an empty clip rather than null.
std::shared_ptr<AnimationClip> SpriteAtlas::Clip(const std::string& name) const {
    auto it = animations_.find(name);
    if (it == animations_.end()) return nullptr;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->fps = it->second.fps;
    clip->loop = it->second.loop;
    for (const std::string& frame : it->second.frames)
        if (auto sprite = Find(frame)) clip->frames.push_back(std::move(sprite));
    return clip;
}

}  // namespace engine
