#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace game {

// One tileset of the levels: the two background pictures, the level music and the terrain tiles
// cut from the tileset picture (tile id n is listSprite[n - 1]).
class TilesetManager {
public:
    std::shared_ptr<engine::Sprite> bg1;  // the far background layer
    std::shared_ptr<engine::Sprite> bg2;  // the near background layer
    engine::AudioClipRef music;
    std::vector<std::shared_ptr<engine::Sprite>> listSprite;
    // Tile ids that are scenery (bushes, clouds, hills, fences, trees, back walls...): drawn
    // behind everything that moves, so a walker passing a bush stays in sight.
    std::vector<bool> scenery;

    // Reads a tileset description (picture, cell size, columns, count, backgrounds, music) and
    // the files it names, relative to it. False with an error line when the description or its
    // picture cannot be read; a missing background or music only logs and stays empty.
    bool Load(const std::filesystem::path& descriptionPath);
    // The sprite of a tile id, or null when the tileset has none for it.
    const std::shared_ptr<engine::Sprite>* TileSprite(int id) const;
    bool IsScenery(int id) const {
        return id >= 1 && id <= static_cast<int>(scenery.size()) && scenery[id - 1];
    }
};

}  // namespace game
