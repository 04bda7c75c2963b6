/*
 * Watches the map file of the level being played and rebuilds the level when the file changes.
 * Poll drives it all: it compares the file's stamp with the one last handled, waits for a change
 * to settle, then calls Reload. Reload checks the new map before touching the running game, notes
 * how play stood, and loads the scene again. A later Poll, once the new level is built, calls
 * Restore to put that state back.
 */
#include "game/scenes/MapWatcher.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Platform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/gameplay/GUIManager.h"
#include "game/gameplay/PanelStartWorld.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapData.h"
#include "game/level/MapLoader.h"
#include "game/level/MapReader.h"
#include "game/player/CharacterController.h"
#include "game/templates/GameLayers.h"

namespace game {

namespace {

// The refusal text in Reload spells this number out, so the two have to change together.
constexpr int kPlayerStartId = 45;

bool HasPlayerStart(const MapData& data) {
    if (!data.hasLayer[MapData::Item]) return false;
    const auto& items = data.cells[MapData::Item];
    return std::find(items.begin(), items.end(), kPlayerStartId) != items.end();
}

// The player's box at `centre` meets no terrain or block: the centre and the corners of the
// box a little inside its edges, so standing on the floor does not count as inside it.
bool IsOpen(engine::Vec3 centre, engine::Vec2 size) {
    const engine::LayerMask solid =
        engine::LayerMask{}.Add(GameLayers::Ground).Add(GameLayers::Block);
    // 0.4 of the full size on each side of the centre covers 80% of the box. A box 1 wide and 2
    // high is probed at 0.4 and 0.8 from its centre, 0.1 inside the sides and 0.2 inside the top
    // and bottom.
    const float dx = size.x * 0.4f, dy = size.y * 0.4f;
    const engine::Vec2 points[] = {{centre.x, centre.y},
                                   {centre.x - dx, centre.y - dy},
                                   {centre.x + dx, centre.y - dy},
                                   {centre.x - dx, centre.y + dy},
                                   {centre.x + dx, centre.y + dy}};
    return std::none_of(std::begin(points), std::end(points), [&](engine::Vec2 p) {
        return engine::Physics2D::OverlapPoint(p, solid) != nullptr;
    });
}

}  // namespace

MapWatcher::MapWatcher(std::filesystem::path extraMap) : extraMap_(std::move(extraMap)) {}

// The extra map is matched by file name without folder or extension, so "work/1_2.json" stands in
// for level "1_2".
std::filesystem::path MapWatcher::FileOf(const std::string& mapName) const {
    if (!extraMap_.empty() && extraMap_.stem().string() == mapName) return extraMap_;
    return engine::Platform::AssetFolder() / "maps" / (mapName + ".json");
}

// Uses the error_code overloads so that a file missing for a moment gives an empty stamp, not an
// exception. Size is compared besides time, to notice a rewrite that leaves the time unchanged.
MapWatcher::Stamp MapWatcher::StampOf(const std::filesystem::path& file) {
    std::error_code error;
    Stamp stamp;
    stamp.time = std::filesystem::last_write_time(file, error);
    if (error) return {};
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return {};
    stamp.exists = true;
    return stamp;
}

void MapWatcher::Poll(engine::World& world) {
    MapLoader* loader = MapLoader::Instance();
    // Not a level scene, or one whose map is not built yet (the loader builds on its first frame).
    if (!loader || !loader->isInitBound) return;
    if (carry_) Restore();
    if (loader->mapName != mapName_) {  // a new level (or a pipe into another map)
        mapName_ = loader->mapName;
        file_ = FileOf(mapName_);
        // The file as it is now becomes the baseline, so entering a level never triggers a reload
        // by itself.
        loaded_ = pending_ = StampOf(file_);
        engine::Log::Warning("Watching " + file_.string() + " for changes");
        return;
    }
    const Stamp now = StampOf(file_);
    const auto clock = std::chrono::steady_clock::now();
    if (now == loaded_ || !now.exists) {  // unchanged, or gone mid-save (a rename comes next)
        pending_ = loaded_;
        return;
    }
    // Each further change restarts the wait. Writes seen at 0 and 100 ms, then quiet, lead to a
    // reload at the first poll from 250 ms on.
    if (!(now == pending_)) {
        pending_ = now;
        pendingSince_ = clock;
        return;
    }
    if (clock - pendingSince_ < kSettle) return;
    // Marked as handled before the attempt, so a refused file is not read and logged again every
    // frame; only another change gets a new try.
    loaded_ = now;
    Reload(world);
}

void MapWatcher::Reload(engine::World& world) {
    std::ifstream in(file_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    MapReader reader;
    reader.SetQuiet(true);
    MapData data;
    if (!in)
        why = "the file cannot be read";
    else if (!reader.Read(mapName_, text.str(), data))
        why = reader.refusal();
    else if (!HasPlayerStart(data))
        why = "it has no player start (id 45)";
    // Nothing in the game has been changed up to here, which is what lets the old level run on.
    if (!why.empty()) {
        ++refused_;
        engine::Log::Error("Map " + file_.string() + " was not reloaded: " + why +
                           "; the old level runs on");
        return;
    }

    Carry carry;
    MapLoader* loader = MapLoader::Instance();
    // Taken from the old level before the scene load below replaces it. Without a body collider
    // the size stays zero, and Restore then leaves the player at the map's start.
    if (CharacterController* player = loader ? loader->player : nullptr) {
        GUIManager* gui = GUIManager::Instance();
        const bool startShown =
            gui && gui->panelStartWorld && gui->panelStartWorld->gameObject().activeSelf();
        carry.playing = player->gameObject().activeSelf() && !startShown;
        carry.position = player->transform().position();
        if (player->bodyCollider) carry.size = player->bodyCollider->bounds().Size();
    }
    // The new text has to be in the map store before the scene loads, since the level is built
    // from there.
    MapAssetManager::Shared().AddMap(mapName_, text.str());
    world.scenes().LoadSceneImmediate("MainGame");
    carry_ = carry;
    ++reloads_;
    engine::Log::Warning("Map " + mapName_ + " reloaded from " + file_.string());
}

void MapWatcher::Restore() {
    const Carry carry = *carry_;
    // Cleared first, so the state is put back once and not on every poll.
    carry_.reset();
    if (carry.playing) {
        GUIManager* gui = GUIManager::Instance();
        if (gui && gui->panelStartWorld) gui->panelStartWorld->OnClickContinue();
    }
    MapLoader* loader = MapLoader::Instance();
    CharacterController* player = loader ? loader->player : nullptr;
    if (!player || carry.size.x <= 0 || !IsOpen(carry.position, carry.size)) return;
    player->transform().SetPosition(carry.position);
    // The camera has to follow the player's jump, or it would stay framed on the map's start.
    loader->ResetCamPos(carry.position);
}

nlohmann::json MapWatcher::Report() const {
    nlohmann::json tiles = nlohmann::json::object();
    MapLoader* loader = engine::World::Current().FindObjectOfType<MapLoader>(true);
    if (loader && loader->tileContainer)
        for (engine::Transform* tile : loader->tileContainer->children()) {
            if (!tile->gameObject().activeSelf()) continue;
            nlohmann::json& count = tiles[tile->gameObject().name()];
            // Indexing a missing key creates a null entry, so the first tile of a name sets 1 and
            // later ones add to it. Inactive tiles are left out.
            count = count.is_null() ? 1 : count.get<int>() + 1;
        }
    return {{"file", file_.string()},
            {"reloads", reloads_},
            {"refused", refused_},
            {"tiles", std::move(tiles)}};
}

}  // namespace game
