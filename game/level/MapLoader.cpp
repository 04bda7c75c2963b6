/*
 * Turns one map into a playable level scene. Awake stops time and measures the view, Start settles
 * on a map name, and LoadMap reads the map into data_ before building from it. The origin moves
 * first because later positions add it; colliders and pipes follow, then the cells, and the player
 * comes last, since the start is set by a cell or by a pipe already in listPipe. A map that is
 * absent or refused ends in ReturnToMenu. LateUpdate then moves the camera's left limit along with
 * the view.
 */
#include "game/level/MapLoader.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Timings.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/BackgroundRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow2D.h"
#include "engine/render/CameraNumericBoundaries.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Context.h"
#include "game/core/GameData.h"
#include "game/core/SimplePool.h"
#include "game/core/SoundController.h"
#include "game/gameplay/GamePlayController.h"
#include "game/level/MapAssetManager.h"
#include "game/level/MapReader.h"
#include "game/level/PipeController.h"
#include "game/level/TileTemplate.h"
#include "game/player/CharacterController.h"
#include "game/player/CharacterPipeController.h"
#include "game/services/LoadingSceneManager.h"

namespace game {
namespace {

using engine::Vec3;
using Slot = const engine::Template* MapAssetManager::*;

// The slot is a member pointer, not a template, so the tables can be constants while the template
// is looked up when a cell is built. Id 26 reads templateCoin from the catalogue at that moment
// and may find it null.
struct IdTemplate {
    int id;
    Slot slot;
};

constexpr IdTemplate kItemIds[] = {
    {5, &MapAssetManager::templateBrickBlock},
    {7, &MapAssetManager::templateBoxCoin},
    {24, &MapAssetManager::templateSpring},
    {26, &MapAssetManager::templateCoin},
    {31, &MapAssetManager::templateFinishPoint},
    {32, &MapAssetManager::templateVerticalPlatform},
    {33, &MapAssetManager::templateCannon},
    {34, &MapAssetManager::templateFireball},
    {36, &MapAssetManager::templateBrickBlockCoin},
    {37, &MapAssetManager::templateBrickBlockLive},
    {38, &MapAssetManager::templateBoxMushroom},
    {39, &MapAssetManager::templateBoxBullet},
    {40, &MapAssetManager::templateHiddenShield},
    {41, &MapAssetManager::templateTileForEnemy},
    {42, &MapAssetManager::templateTileForEnemy},
    {46, &MapAssetManager::templateHiddenLive},
    {50, &MapAssetManager::templateHiddenBullet},
    {58, &MapAssetManager::templateFireChain},
    {62, &MapAssetManager::templateItemkey},
    {77, &MapAssetManager::templateGift},
};

// Ids count within their own layer: 14 builds the dragon here, but in the Item layer it matches
// nothing and the cell is skipped.
constexpr IdTemplate kMonsterIds[] = {
    {14, &MapAssetManager::dragon},       {19, &MapAssetManager::mushroom},
    {20, &MapAssetManager::tortoiseJump}, {21, &MapAssetManager::plant},
    {27, &MapAssetManager::tortoiseMove}, {57, &MapAssetManager::boss},
    {63, &MapAssetManager::fish},
};

// A marker rather than an object: an Item cell with this id moves the player's start and spawns
// nothing, so it has no table entry.
constexpr int kPlayerStartId = 45;

template <size_t N>
const IdTemplate* Find(const IdTemplate (&table)[N], int id) {
    for (const IdTemplate& entry : table)
        if (entry.id == id) return &entry;
    return nullptr;
}

}  // namespace

MapLoader::MapLoader() : reader_(std::make_unique<MapReader>()) {}
// Defined here because unique_ptr needs the full MapReader to delete it, and the header just
// declares that class.
MapLoader::~MapLoader() = default;

void MapLoader::Awake() {
    engine::Time::timeScale = 0;
    engine::Camera* camera = cameraController ? cameraController->GetComponent<engine::Camera>()
                                              : engine::Camera::main();
    const float size = camera ? camera->orthographicSize : 0;
    // The orthographic size is half the view's height, so times the aspect ratio it gives half the
    // width: size 5 at 1920 x 1080 gives about 8.89.
    screenW = size * static_cast<float>(engine::Screen::width) /
              static_cast<float>(engine::Screen::height);
    if (cameraController)
        cameraBoundaries = cameraController->GetComponent<engine::CameraNumericBoundaries>();
    if (leftBorder) leftBorder->SetLocalPosition({-screenW, 0, 0});
}

void MapLoader::Start() {
    mapName = PlayableMapName();
    // A tileset read for the first time is the scene's to wait for, not the map's.
    mapAssetManager->GetTileSetManager(mapName);
    LoadMap(mapName);
}

// Tries names against the catalogue: a world "3_2" gives "level3_2", then "level3_1", then
// "level1_1". A world without "_", or with nothing before it, falls straight to "level1_1". That
// last name is returned untested; LoadMap deals with its absence.
std::string MapLoader::PlayableMapName() {
    if (!mapAssetManager) mapAssetManager = &MapAssetManager::Shared();
    const std::string saved = "level" + GameData::world;
    if (mapAssetManager->LoadMap(saved)) return saved;
    std::string fallback = "level1_1";
    if (const size_t bar = GameData::world.find('_'); bar != std::string::npos && bar > 0) {
        const std::string first = "level" + GameData::world.substr(0, bar) + "_1";
        if (mapAssetManager->LoadMap(first)) fallback = first;
    }
    engine::Log::Error("Saved level \"" + GameData::world + "\" names no map; playing " + fallback +
                       " instead");
    return fallback;
}

void MapLoader::LoadMap(const std::string& name) {
    if (!mapAssetManager) mapAssetManager = &MapAssetManager::Shared();
    engine::Timings::Mark("map open -> first level present");
    textMap = mapAssetManager->LoadMap(name);
    if (!textMap) {
        engine::Log::Error("Map " + name + " is not among the game's maps; back to the menu");
        return ReturnToMenu();
    }
    // The whole file is read and checked before anything is built, so a broken map leaves no
    // half-built level behind.
    if (!reader_->Read(name, textMap->text(), data_)) return ReturnToMenu();
    // Warnings start afresh, so a map loaded later reports its own missing ids.
    reportedIds_.clear();
    ApplyTileset();
    width = data_.width;
    height = data_.height;
    PlaceOrigin();
    SetCameraLimits();
    for (const MapData::ObjectLayer& layer : data_.objectLayers) {
        if (layer.isCollider)
            GenerateCollider(layer);
        else if (layer.hasPipes)
            CreatePipe(layer.pipes);
    }
    // The cells may set playerSpawnPos, so SpawnPlayer follows: a matching exit pipe then
    // overrides the map's own start.
    GenerateLayers();
    SpawnPlayer();
    engine::Timings::Step("map built");
}

// A background the tileset lacks keeps the texture it had. The sprites for the cells come from the
// tileset chosen here, so this runs before GenerateLayers.
void MapLoader::ApplyTileset() {
    tilesetManager = mapAssetManager->GetTileSetManager(mapName);
    if (bg1 && tilesetManager->bg1) bg1->texture = tilesetManager->bg1->texture;
    if (bg2 && tilesetManager->bg2) bg2->texture = tilesetManager->bg2->texture;
    music = tilesetManager->music;
    PlayMusic();
}

// Lets the level grow upwards: the origin rises 0.56 for each row beyond 21, so the bottom edge
// stays at 6.5 - 21 * 0.56 = -5.26. With 21 rows the origin is at y = 6.5, with 25 at 8.74.
void MapLoader::PlaceOrigin() {
    Vec3 origin = transform().position();
    origin.y = (21 - height) * -kCell + 6.5f;
    transform().SetPosition(origin);
}

// The right limit is the map's right edge when the origin is at x = -10: 200 columns give 200 *
// 0.56 - 10 = 102. The top limit repeats PlaceOrigin's height, so the two formulas must change
// together.
void MapLoader::SetCameraLimits() {
    const float right = width * kCell + kLeftLimit;
    if (cameraBoundaries) {
        cameraBoundaries->leftBoundary = kLeftLimit;
        cameraBoundaries->rightBoundary = right;
        cameraBoundaries->topBoundary = (21 - height) * -kCell + 6.5f;
        cameraBoundaries->bottomBoundary = -5;
    }
    if (rightBorder) rightBorder->SetPosition({right, 0, 0});
    isInitBound = true;
}

// The points are already in the origin's local space, so no offset is added, unlike for tiles and
// objects. With polygonEnds {4, 9}, polygon 1 takes points 4 to 8.
void MapLoader::GenerateCollider(const MapData::ObjectLayer& layer) {
    if (!objectCollider) return;
    std::vector<engine::Vec2> points;
    for (size_t i = layer.firstPolygon; i < layer.firstPolygon + layer.polygonCount; ++i) {
        points.assign(data_.colliderPoints.begin() + data_.PolygonBegin(i),
                      data_.colliderPoints.begin() + data_.polygonEnds[i]);
        objectCollider->AddComponent<engine::PolygonCollider2D>()->SetPath(0, points);
    }
}

namespace {

// A pipe's place or size in world units from map pixels written as a number or as a string
// holding one; 0 when missing. False for a value that is no pixel count (not finite, or beyond
// what the pipe reads again as a whole number).
bool PipePixels(simdjson::dom::object object, const char* key, float& out) {
    double value = 0;
    std::string_view text;
    if (object.at_key(key).get_double().get(value) != simdjson::SUCCESS) {
        value = 0;
        if (object.at_key(key).get_string().get(text) == simdjson::SUCCESS) {
            // A number at the front is enough: "56px" reads as 56, and text with no number there
            // as 0. One too large for a double, such as "1e999", is refused.
            const auto read = std::from_chars(text.data(), text.data() + text.size(), value);
            if (read.ec == std::errc::result_out_of_range) return false;
            if (read.ec != std::errc()) value = 0;
        }
    }
    constexpr double kLimit = std::numeric_limits<int>::max();
    // from_chars also accepts "inf" and "nan", so text can bring either here; the check comes
    // before the value is narrowed to float.
    if (!std::isfinite(value) || value > kLimit || value < -kLimit) return false;
    out = static_cast<float>(value) / 100;  // map pixels to world units
    return true;
}

}  // namespace

void MapLoader::CreatePipe(simdjson::dom::array objects) {
    int index = -1;
    for (simdjson::dom::element entry : objects) {
        // Counts skipped entries too, so the logged index is the object's place in the array.
        ++index;
        simdjson::dom::object object;
        if (entry.get_object().get(object)) continue;
        float x = 0, y = 0, w = 0, h = 0;
        if (!PipePixels(object, "x", x) || !PipePixels(object, "y", y) ||
            !PipePixels(object, "width", w) || !PipePixels(object, "height", h)) {
            engine::Log::Error("Map " + mapName + ": pipe object " + std::to_string(index) +
                               " has a position or size out of range; it is left out");
            continue;
        }
        engine::GameObject* pipe =
            SimplePool::Spawn(pipeTemplate, Vec3{}, engine::Quat::Identity(), true);
        auto* controller = pipe ? pipe->GetComponent<PipeController>() : nullptr;
        if (!controller) {
            engine::Log::Error("Map " + mapName + ": the pipe template makes no pipe");
            // The remaining objects use the same template, so the layer ends here instead of
            // repeating the line for each.
            return;
        }
        // The map gives the top-left corner with y down, the pipe stands by its centre with y up:
        // x 112, y 56, width 112, height 224 gives (1.68, -1.68) from the origin.
        pipe->transform().SetPosition(transform().position() +
                                      Vec3{x + w * 0.5f, -y - h * 0.5f, 0});
        controller->SetData(object);
        listPipe.push_back(controller);
    }
}

// The loop runs on after a match, so a later pipe replaces an earlier one. isOutPipe turns true
// just when a pipe is found, and SpawnPlayer picks its camera move by it.
void MapLoader::SetPlayerPipePos(const std::string& pipeString) {
    for (PipeController* pipe : listPipe) {
        if (pipe->isComeIn || pipe->level != pipeString) continue;
        const Vec3 end =
            pipe->isHorizontal ? Vec3{pipe->width * 0.5f, 0, 0} : Vec3{0, pipe->height * 0.5f, 0};
        playerSpawnPos = pipe->transform().position() + end;
        isOutPipe = true;
    }
}

Vec3 MapLoader::CellCenter(int column, int row) const {
    return transform().position() + Vec3{column * kCell + kCell / 2, -row * kCell - kCell / 2, 0};
}

void MapLoader::GenerateLayers() {
    const auto& cells = data_.cells;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // With 200 columns, column 5 of row 2 is index 405. The reader has brought each
            // present layer to width * height ids, so the index needs no bounds check.
            const size_t index = static_cast<size_t>(column) + static_cast<size_t>(row) * width;
            const Vec3 position{column * kCell + kCell / 2, -row * kCell - kCell / 2, 0};
            // The "bg" layer is read with the others and builds nothing.
            if (data_.hasLayer[MapData::Map]) CreateLayerTile(position, cells[MapData::Map][index]);
            if (data_.hasLayer[MapData::Item])
                CreateLayerObject(position, cells[MapData::Item][index]);
            if (data_.hasLayer[MapData::Monster])
                CreateLayerEnemy(position, cells[MapData::Monster][index]);
        }
    }
}

engine::GameObject* MapLoader::SpawnAt(const engine::Template* prefab, engine::Transform* parent) {
    // The pool hands back an active instance at the world origin; only then is it placed, so
    // what wakes on activation sees the origin, not its cell.
    engine::GameObject* object = SimplePool::Spawn(prefab, Vec3{}, engine::Quat::Identity(), true);
    if (object && parent) object->transform().SetParent(parent);
    return object;
}

void MapLoader::CreateLayerTile(Vec3 position, int id) {
    if (id <= 0) return;
    const std::shared_ptr<engine::Sprite>* sprite =
        tilesetManager ? tilesetManager->TileSprite(id) : nullptr;
    if (!tileTemplate || !sprite) return ReportMissing("Map", id);
    engine::GameObject* tile = SpawnAt(tileTemplate, tileContainer);
    if (!tile) return;
    tile->transform().SetPosition(transform().position() + position);
    tile->SetName(std::to_string(id));
    if (auto* renderer = tile->GetComponent<engine::SpriteRenderer>()) {
        renderer->sprite = *sprite;
        renderer->sortingOrder =
            tilesetManager->IsScenery(id) ? kScenerySortingOrder : kLevelSortingOrder;
    }
    tile->SetActive(true);
}

void MapLoader::CreateLayerObject(Vec3 position, int id) {
    objectID = id;
    if (id <= 0) return;  // most cells are empty
    if (id == kPlayerStartId) return SetPlayerPosition(position);
    const IdTemplate* entry = Find(kItemIds, id);
    // An id outside the table is skipped without a word, while a known id whose template is null
    // is reported.
    if (!entry) return;
    const engine::Template* prefab = mapAssetManager->*(entry->slot);
    if (!prefab) return ReportMissing("Item", id);
    if (engine::GameObject* object = SpawnAt(prefab, objectContainer)) {
        object->transform().SetPosition(transform().position() + position);
        sleep_.Add(*object);
    }
}

void MapLoader::CreateLayerEnemy(Vec3 position, int id) {
    objectID = id;
    if (id <= 0) return;
    const IdTemplate* entry = Find(kMonsterIds, id);
    if (!entry) return;
    const engine::Template* prefab = mapAssetManager->*(entry->slot);
    if (!prefab) return ReportMissing("Monster", id);
    engine::GameObject* enemy = SpawnAt(prefab, enemyContainer);
    if (!enemy) return;
    auto* box = enemy->GetComponent<engine::BoxCollider2D>();
    const float h = box ? box->bounds().Size().y : 0;
    const int n = NextEnemyIndex();
    // The cell's bottom edge is 0.28 below its centre, and half the box height is added so that
    // the enemy stands on it: a box 1.12 high puts the enemy 0.28 above the cell's centre. Without
    // a box it sits on the edge itself.
    enemy->transform().SetPosition(transform().position() + position +
                                   Vec3{0, h * 0.5f - kCell / 2, static_cast<float>(n)});
    sleep_.Add(*enemy);
}

int MapLoader::NextEnemyIndex() {
    if (GamePlayController* play = GamePlayController::Instance()) return ++play->indexEnemy;
    return ++enemyIndex_;
}

void MapLoader::ReportMissing(const char* layer, int id) {
    // The key holds the pointer to the layer's name, not its text; that works because each name is
    // a literal passed from a single place.
    if (reportedIds_.emplace(layer, id).second)
        engine::Log::Warning("Map " + mapName + ": " + layer + " id " + std::to_string(id) +
                             " has nothing to build yet; those cells stay empty");
}

void MapLoader::SetPlayerPosition(Vec3 cell) {
    playerSpawnPos = transform().position() + cell;
}

engine::GameObject* MapLoader::PlayerObject() const {
    return player ? &player->gameObject() : nullptr;
}

void MapLoader::SpawnPlayer() {
    if (CharacterPipeController* pipes = player ? player->characterPipeController : nullptr) {
        pipes->pipeString = Context::pipeString;
        pipes->isOut = Context::isOutPipe;
    }
    if (Context::isOutPipe) SetPlayerPipePos(Context::pipeString);
    playerSpawnPos.z = -5;
    engine::GameObject* object = PlayerObject();
    if (!object) {
        engine::Log::Error("Map " + mapName + ": the scene has no player to place");
        return;
    }
    // Moves the start right and up by half the body: a body 0.5 by 1 shifts it by (0.25, 0.5).
    if (player->bodyCollider) {
        const engine::Vec2 size = player->bodyCollider->bounds().Size();
        playerSpawnPos += Vec3{size.x * 0.5f, size.y * 0.5f, 0};
    }
    object->transform().SetPosition(playerSpawnPos);
    // Tests the loader's own flag, not Context's: a crossing whose pipe was not found gets the
    // usual camera move. After a pipe the left limit is worked out for a point 3 units right of
    // the player.
    if (isOutPipe)
        ResetCamPos(playerSpawnPos + Vec3{3, 0, 0});
    else if (cameraController)
        cameraController->Move(0.5f);
}

void MapLoader::StartGame() {
    if (engine::GameObject* object = PlayerObject()) object->SetActive(true);
    engine::Time::timeScale = 1;
    if (mapActiveMonster) mapActiveMonster->SetActive(true);
}

void MapLoader::PlayMusic() {
    SoundController::Instance()->PlayMusic(music);
}

void MapLoader::LateUpdate() {
    if (cameraController) sleep_.Follow(cameraController->transform().position().x + screenW);
    if (!isInitBound || !cameraController || !cameraBoundaries) return;
    leftPos = cameraController->transform().position().x - screenW;
    // The new limit is not compared with the old one, so forward-only scrolling rests on the
    // camera keeping to leftBoundary. With the camera at x = 5 and a half width of 8 the limit
    // becomes -3; at x = -2 the edge is -10 and the limit is left alone.
    if (leftPos > kLeftLimit) cameraBoundaries->leftBoundary = leftPos;
}

// The limit is set before the camera resets, so the reset finds the new one in place. Where the
// edge would be at -10 or beyond, the old limit stays.
void MapLoader::ResetCamPos(Vec3 pos) {
    leftPos = pos.x - screenW;
    if (cameraBoundaries && leftPos > kLeftLimit) cameraBoundaries->leftBoundary = leftPos;
    if (cameraController) cameraController->Reset(true, true, true);
}

void MapLoader::ReturnToMenu() {
    ++failedLoads_;
    // A level that cannot be built must not leave the next scene frozen.
    engine::Time::timeScale = 1;
    LoadingSceneManager::LoadScene("MainMenu");
}

}  // namespace game
