#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/Sprite.h"

namespace engine {

// A PNG of many sprites with its JSON index:
//   { "image": "a.png", "pixelsPerUnit": 100,
//     "frames": { "<name>": { "x", "y", "w", "h", "pivotX", "pivotY", "border": [l, t, r, b] } },
//     "animations": { "<name>": { "frames": [...], "fps": 10, "loop": true } } }
// x/y/w/h are atlas pixels with y down; the pivot is normalised with (0,0) at the bottom left.
class SpriteAtlas {
public:
    // Reads the index and its image (relative to the index). Null, with one logged error, when
    // either is missing or malformed; frames that fall outside the image are skipped with a log.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& jsonPath);
    // The same, read once per path and kept across scene loads (AssetCache).
    static std::shared_ptr<SpriteAtlas> Shared(const std::string& jsonPath);

    // Null when the atlas has no frame of that name.
    std::shared_ptr<Sprite> Find(const std::string& name) const;
    // A clip from the "animations" section; null when absent.
    std::shared_ptr<AnimationClip> Clip(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    struct Animation {
        std::vector<std::string> frames;
        float fps = 10;
        bool loop = true;
    };
    bool Parse(const std::string& text, const std::string& jsonPath);

    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, Animation> animations_;
};

}  // namespace engine
