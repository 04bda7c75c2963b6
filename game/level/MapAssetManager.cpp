/*
 * Keeps a catalogue of level maps by name and picks the tileset a level uses. Maps enter through
 * ScanFolder or AddMap, and both mark the dictionary stale so that the next LoadMap rebuilds it.
 * Map texts and tilesets are loaded on request: LoadTilesets just records the paths, and
 * GetTileSetManager reads one when a level first needs it.
 */
#include "game/level/MapAssetManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// "level1_1.json" → "level1_1"; every ".json" goes, as in the asset's name.
std::string MapName(std::string file) {
    const std::string ext = ".json";
    for (size_t at = file.find(ext); at != std::string::npos; at = file.find(ext))
        file.erase(at, ext.size());
    return file;
}

// The stem may hold no further dot: "level1_1.json" passes, "level1_1.old.json" does not.
bool IsMapFile(const std::filesystem::directory_entry& entry) {
    if (!entry.is_regular_file()) return false;
    const std::string file = entry.path().filename().string();
    const std::string stem = entry.path().stem().string();
    return file.rfind("level", 0) == 0 && entry.path().extension() == ".json" &&
           stem.find('.') == std::string::npos;
}

}  // namespace

MapAssetManager& MapAssetManager::Shared() {
    // Built on the first call and never deleted, so the reference stays valid even while other
    // statics are destroyed at exit.
    static MapAssetManager* shared = [] {
        auto* catalogue = new MapAssetManager();
        const std::filesystem::path assets = engine::Platform::AssetFolder();
        catalogue->ScanFolder(assets / "maps");
        catalogue->LoadTilesets(assets / "tilesets" / "overworld.json",
                                assets / "tilesets" / "underground.json");
        return catalogue;
    }();
    return *shared;
}

void MapAssetManager::ScanFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (IsMapFile(entry)) files.push_back(entry.path());
    if (error) engine::Log::Error("Cannot list the maps in " + folder.string());
    std::sort(files.begin(), files.end());  // the same catalogue order on every file system
    for (const auto& path : files)
        textMaps.emplace_back(MapName(path.filename().string()), path);
    // dictMap holds pointers to the elements of textMaps, so it has to be rebuilt after that
    // container changes.
    dictBuilt_ = false;
}

void MapAssetManager::AddMap(std::string name, std::string text) {
    auto same = [&](const TextAsset& asset) { return asset.name() == name; };
    // Entries of the same name go first, so the new text replaces them. This must precede the move
    // of name below, which the lambda reads by reference.
    textMaps.erase(std::remove_if(textMaps.begin(), textMaps.end(), same), textMaps.end());
    textMaps.push_back(TextAsset::FromText(std::move(name), std::move(text)));
    dictBuilt_ = false;
}

bool MapAssetManager::LoadTilesets(const std::filesystem::path& tileset0,
                                   const std::filesystem::path& tileset1) {
    tilesetPaths_ = {tileset0, tileset1};
    // Clearing the flags makes the next request for either tileset read from the new path.
    tilesetRead_ = {false, false};
    std::error_code error;
    return std::filesystem::is_regular_file(tileset0, error) &&
           std::filesystem::is_regular_file(tileset1, error);
}

void MapAssetManager::BuildDictionary() {
    dictMap.clear();
    for (TextAsset& asset : textMaps)
        if (!dictMap.emplace(asset.name(), &asset).second)
            engine::Log::Error("Two maps are called " + asset.name() + "; the first one is used");
    dictBuilt_ = true;
}

const TextAsset* MapAssetManager::LoadMap(std::string_view mapName) {
    if (!dictBuilt_) BuildDictionary();
    auto it = dictMap.find(mapName);
    if (it == dictMap.end()) return nullptr;
    // Null means either an unknown name or a map whose text failed to load.
    return it->second->Load() ? it->second : nullptr;
}

int MapAssetManager::TilesetIndex(std::string_view mapName) {
    if (mapName.find('_') == std::string_view::npos) return 1;
    std::string name(mapName);
    for (size_t at = name.find("level"); at != std::string::npos; at = name.find("level"))
        name.erase(at, 5);
    // "level1_3" has become "1_3" and yields "3"; a further part is cut off next, so "1_3_2" also
    // yields "3".
    std::string_view level = std::string_view(name).substr(name.find('_') + 1);
    level = level.substr(0, level.find('_'));
    int number = 0;
    auto [end, error] = std::from_chars(level.data(), level.data() + level.size(), number);
    // The whole part must be a number: "3b" parses as 3 but stops before the end, so it falls to
    // tileset 1, as "2" does.
    bool whole = error == std::errc() && end == level.data() + level.size();
    return whole && (number == 1 || number == 3) ? 0 : 1;
}

TilesetManager* MapAssetManager::GetTileSetManager(std::string_view mapName) {
    const int index = TilesetIndex(mapName);
    // Read the first time a level needs it: a run of overworld levels never holds the
    // underground pictures and music, and one that never plays a level reads neither.
    if (!tilesetRead_[index] && !tilesetPaths_[index].empty()) {
        // Set before loading and regardless of its outcome, so a failed read is not repeated for
        // every level.
        tilesetRead_[index] = true;
        tileMapManager[index].Load(tilesetPaths_[index]);
    }
    return &tileMapManager[index];
}

}  // namespace game
