#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/TextAsset.h"
#include "game/level/TilesetManager.h"

namespace engine {
class Template;
}

namespace game {

// The catalogue of what levels are built from: the maps packaged with the game, the two
// tilesets and the templates of the level objects and enemies. It outlives scenes. A map is
// found only by its name among the packaged ones; a name never becomes a file path.
class MapAssetManager {
public:
    std::vector<TextAsset> textMaps;
    // Map name ("level1_1") to its text; built from textMaps on the first LoadMap.
    std::map<std::string, TextAsset*, std::less<>> dictMap;
    std::array<TilesetManager, 2> tileMapManager;  // 0: overworld, 1: underground and castles

    // Object templates, null until the template is built. Item-layer and Monster-layer ids
    // select them (MapLoader).
    const engine::Template* templateSpring = nullptr;
    const engine::Template* templateCoin = nullptr;
    const engine::Template* templateFinishPoint = nullptr;
    const engine::Template* templateVerticalPlatform = nullptr;
    const engine::Template* templateCannon = nullptr;
    const engine::Template* templateFireball = nullptr;
    const engine::Template* templateFireChain = nullptr;
    const engine::Template* templateItemkey = nullptr;
    const engine::Template* templateBrickBlock = nullptr;
    const engine::Template* templateBrickBlockCoin = nullptr;
    const engine::Template* templateBrickBlockLive = nullptr;
    const engine::Template* templateBrickBlockShield = nullptr;
    const engine::Template* templateBrickBlockBullet = nullptr;
    const engine::Template* templateBoxMushroom = nullptr;
    const engine::Template* templateBoxBullet = nullptr;
    const engine::Template* templateBoxCoin = nullptr;
    const engine::Template* templateBoxShield = nullptr;
    const engine::Template* templateBoxLive = nullptr;
    const engine::Template* templateHiddenLive = nullptr;
    const engine::Template* templateHiddenCoin = nullptr;
    const engine::Template* templateHiddenMushroom = nullptr;
    const engine::Template* templateHiddenBullet = nullptr;
    const engine::Template* templateHiddenShield = nullptr;
    const engine::Template* templateTileForEnemy = nullptr;
    const engine::Template* templateGift = nullptr;
    const engine::Template* mushroom = nullptr;
    const engine::Template* plant = nullptr;
    const engine::Template* tortoiseMove = nullptr;
    const engine::Template* tortoiseJump = nullptr;
    const engine::Template* tortoiseFly = nullptr;
    const engine::Template* tortoisePoison = nullptr;
    const engine::Template* fish = nullptr;
    const engine::Template* dragon = nullptr;
    const engine::Template* boss = nullptr;

    // The game's catalogue: the maps under the asset folder's maps/ and its two tilesets, read
    // on first use and kept for the run.
    static MapAssetManager& Shared();

    // Adds every map file of `folder` ("level" + identifier + ".json"; other files there, such
    // as the bot hints "level1_1.hints.json", are not maps). Texts are read on first use.
    void ScanFolder(const std::filesystem::path& folder);
    // Adds a map under `name`, replacing a packaged map of that name (tests and the headless
    // driver's extra map).
    void AddMap(std::string name, std::string text);
    // Names the two tilesets' descriptions; each is read when a level first asks for it
    // (GetTileSetManager). False when either description is missing.
    bool LoadTilesets(const std::filesystem::path& tileset0, const std::filesystem::path& tileset1);

    // The map called `mapName` with its text read, or null when the catalogue has none (or its
    // file cannot be read, with an error line).
    const TextAsset* LoadMap(std::string_view mapName);
    // Tileset 0 for levels 1 and 3 of a world, tileset 1 for every other level and for hidden
    // maps (a name without "_"), read on first use.
    TilesetManager* GetTileSetManager(std::string_view mapName);
    // Just the choice above, as an index.
    static int TilesetIndex(std::string_view mapName);

private:
    void BuildDictionary();
    bool dictBuilt_ = false;
    std::array<std::filesystem::path, 2> tilesetPaths_;
    std::array<bool, 2> tilesetRead_{};
};

}  // namespace game
