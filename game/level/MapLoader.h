#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"
#include "game/level/LevelSleep.h"
#include "game/level/MapData.h"

namespace engine {
class BackgroundRenderer;
class CameraFollow2D;
class CameraNumericBoundaries;
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;
class MapAssetManager;
class MapReader;
class PipeController;
class TextAsset;
class TilesetManager;

// Builds the level of the game scene from its map: terrain tiles, ground colliders, level
// objects and enemies through the pool, the camera limits and the player's start. The world
// stands still (time scale 0) from the loader's creation until StartGame. After every frame it
// moves the camera's left limit up to the view's left edge, so the level only scrolls forward.
//
// The map origin O is the loader's own position: the top-left corner of cell (0, 0). Cells are
// 0.56 units; map pixels are 1/100 of a unit, y downwards.
class MapLoader : public engine::Singleton<MapLoader> {
public:
    static constexpr float kCell = 0.56f;
    static constexpr float kLeftLimit = -10;  // the scene puts O at x = -10 to match it

    std::string mapName = "level1_1";
    const TextAsset* textMap = nullptr;
    engine::Transform* tileContainer = nullptr;
    engine::Transform* objectContainer = nullptr;
    engine::Transform* enemyContainer = nullptr;
    MapAssetManager* mapAssetManager = nullptr;
    // Receives one polygon collider per "Collider" object; sits at O, unrotated, unscaled.
    engine::GameObject* objectCollider = nullptr;
    engine::CameraFollow2D* cameraController = nullptr;
    engine::CameraNumericBoundaries* cameraBoundaries = nullptr;  // found at creation
    engine::Transform* leftBorder = nullptr;  // child of the camera: the view's left edge
    engine::Transform* rightBorder = nullptr;
    TilesetManager* tilesetManager = nullptr;
    const engine::Template* tileTemplate = nullptr;
    const engine::Template* pipeTemplate = nullptr;
    std::vector<PipeController*> listPipe;
    CharacterController* player = nullptr;
    engine::GameObject* mapActiveMonster = nullptr;  // inactive until StartGame
    engine::BackgroundRenderer* bg1 = nullptr;
    engine::BackgroundRenderer* bg2 = nullptr;
    int width = 0, height = 0;  // cells
    bool isInitBound = false;
    float screenW = 0;  // half the view's width, units
    float leftPos = 0;  // the last left limit worked out
    engine::AudioClipRef music;
    engine::Vec3 playerSpawnPos;
    bool isOutPipe = false;
    int objectID = 0;  // the id of the cell being built

    MapLoader();
    ~MapLoader() override;

    // Builds the named map of the catalogue. A map the catalogue lacks, or one that cannot be
    // read, logs one error line and leaves for the main menu instead.
    void LoadMap(const std::string& name);
    // Maps that could not be built so far in this process (the headless driver fails on them).
    static int FailedLoads() { return failedLoads_; }
    // Play begins: the player wakes, the world runs, enemies can be woken.
    void StartGame();
    // The level's music again (after the shield's music).
    void PlayMusic();
    const std::string& GetMapName() const { return mapName; }
    // The player starts at O + cell.
    void SetPlayerPosition(engine::Vec3 cell);
    void SpawnPlayer();
    // Builds one pipe per object of a "Chui ong" layer, at the centre of its rectangle.
    void CreatePipe(simdjson::dom::array objects);
    // The player comes out at the last exit pipe for the map `pipeString` (its top, or its right
    // end when horizontal); without one it keeps the map's start.
    void SetPlayerPipePos(const std::string& pipeString);
    // Puts the camera back on the player, with the left limit at the view's edge for `pos`.
    void ResetCamPos(engine::Vec3 pos);

    // A world position of a cell's centre (column, row from the top).
    engine::Vec3 CellCenter(int column, int row) const;
    // The map just built, as read from its file.
    const MapData& mapData() const { return data_; }
    // Level objects asleep ahead of the view.
    const LevelSleep& levelSleep() const { return sleep_; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void ApplyTileset();
    void PlaceOrigin();
    void SetCameraLimits();
    void GenerateCollider(const MapData::ObjectLayer& layer);
    void GenerateLayers();
    void CreateLayerTile(engine::Vec3 position, int id);
    void CreateLayerObject(engine::Vec3 position, int id);
    void CreateLayerEnemy(engine::Vec3 position, int id);
    engine::GameObject* SpawnAt(const engine::Template* prefab, engine::Transform* parent);
    // The gameplay controller's enemy counter, one up; the new value is the enemy's depth. A
    // scene without the controller (a tool's, a test's) counts here instead.
    int NextEnemyIndex();
    // Logs once per id and layer that a cell asks for something not built yet.
    void ReportMissing(const char* layer, int id);
    engine::GameObject* PlayerObject() const;
    // The map of the saved level; when the save names none (an edited store, a level of an older
    // build), the first level of its world, else "level1_1". The save itself is left as it is.
    std::string PlayableMapName();
    void ReturnToMenu();

    MapData data_;
    std::unique_ptr<MapReader> reader_;
    LevelSleep sleep_;  // what waits ahead of the view
    std::set<std::pair<const char*, int>> reportedIds_;
    int enemyIndex_ = 0;
    static inline int failedLoads_ = 0;
};

}  // namespace game
