/*
 * Turns the skin list of the art catalogue into sprites, two sets of six for each skin. Load
 * parses the JSON, opens the atlas it names, then builds a frame name for every part of every
 * listed skin and looks it up there. The rig decides which part goes into which position of a set.
 * Shared does this on first use and keeps the result.
 */
#include "game/player/SkinCatalogue.h"

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Platform.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace game {

namespace {

using Json = nlohmann::json;

// "player/skin{skin}_{set}_{part}" with the three fields filled; the atlas prefix is dropped.
std::string FrameName(std::string pattern, int skin, const std::string& set,
                      const std::string& part) {
    // The search restarts after each replacement, so a field that occurs twice in the pattern is
    // filled twice.
    auto fill = [&pattern](const std::string& field, const std::string& value) {
        for (size_t at = pattern.find(field); at != std::string::npos; at = pattern.find(field))
            pattern.replace(at, field.size(), value);
    };
    fill("{skin}", std::to_string(skin));
    fill("{set}", set);
    fill("{part}", part);
    // Skin 2, set "normal" and part "hand_front" fill the pattern to
    // "player/skin2_normal_hand_front"; cutting after the first slash leaves
    // "skin2_normal_hand_front".
    size_t slash = pattern.find('/');
    return slash == std::string::npos ? pattern : pattern.substr(slash + 1);
}

CharacterCustomSet LoadSet(const engine::SpriteAtlas& atlas, const PlayerRigLayout& rig,
                           const std::string& pattern, int skin, const std::string& set) {
    auto find = [&](int field) {
        const char* part = PlayerRigLayout::PartName(rig.fieldParts[field]);
        std::string name = FrameName(pattern, skin, set, part);
        auto sprite = atlas.Find(name);
        if (!sprite) engine::Log::Error("Skin catalogue: the player atlas has no frame " + name);
        return sprite;
    };
    // The positions must match the order of fieldParts; with the default rig, find(2) looks up the
    // back hand.
    return {find(0), find(1), find(2), find(3), find(4), find(5)};
}

std::filesystem::path AtlasPath(const std::filesystem::path& cataloguePath, const Json& doc) {
    // Catalogue paths are written from the repository root ("assets/sprites/player.json").
    std::string path = doc.at("atlases").at("player").get<std::string>();
    const std::string prefix = "assets/";
    // Only a leading prefix is cut: "assets/sprites/player.json" becomes "sprites/player.json"
    // beside the catalogue.
    if (path.rfind(prefix, 0) == 0) path = path.substr(prefix.size());
    return cataloguePath.parent_path() / path;
}

}  // namespace

std::vector<CharacterSkin> SkinCatalogue::Load(const std::filesystem::path& cataloguePath,
                                               const PlayerRigLayout& rig) {
    std::vector<CharacterSkin> skins;
    std::ifstream in(cataloguePath);
    // Exceptions are off here, so a missing file and broken JSON both give a discarded value.
    Json doc = Json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.contains("player") || !doc.contains("atlases")) {
        engine::Log::Error("Skin catalogue: cannot read " + cataloguePath.string());
        return skins;
    }
    try {
        auto atlas = engine::SpriteAtlas::Shared(AtlasPath(cataloguePath, doc).string());
        if (!atlas) return skins;
        const Json& player = doc.at("player");
        const std::string pattern = player.at("frameName").get<std::string>();
        for (const Json& entry : player.at("skins")) {
            int id = entry.at("id").get<int>();
            // A skin's index is its place in the list, which need not equal its id.
            skins.push_back({LoadSet(*atlas, rig, pattern, id, "normal"),
                             LoadSet(*atlas, rig, pattern, id, "special")});
        }
    } catch (const Json::exception& e) {
        engine::Log::Error(std::string("Skin catalogue: malformed player section: ") + e.what());
        // One malformed entry drops the skins already built, so no partial list is returned.
        skins.clear();
    }
    return skins;
}

const std::vector<CharacterSkin>& SkinCatalogue::Shared() {
    // An empty result of a failed load is kept too; there is no second attempt.
    static const std::vector<CharacterSkin> skins =
        Load(engine::Platform::Asset("catalogue.json"), *PlayerRigLayout::Shared());
    return skins;
}

}  // namespace game
